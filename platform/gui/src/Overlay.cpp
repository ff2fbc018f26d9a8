/*
 * Draws the output of Dear ImGui over the scene with OpenSceneGraph, as one geometry under a
 * camera of its own. The constructor sets up the render state and connects the arrays, setAtlas
 * supplies the font texture that the texture coordinates refer to, and show refills the arrays
 * from a frame's draw lists.
 */
#include "Overlay.h"

#include <imgui.h>
#include <osg/BlendFunc>

#include <cstring>

namespace APGUI {
namespace {

constexpr osg::Node::NodeMask drawnOnly = 1;
constexpr int afterOtherOverlays = 100;

// The shifts come from ImGui, as its byte order can be configured. The cast keeps the lowest byte:
// 0xFF336699 shifted by 8 gives 0x66.
osg::Vec4ub unpack(ImU32 colour) {
    const auto part = [colour](int shift) { return static_cast<unsigned char>(colour >> shift); };
    return {part(IM_COL32_R_SHIFT), part(IM_COL32_G_SHIFT), part(IM_COL32_B_SHIFT), part(IM_COL32_A_SHIFT)};
}

} // namespace

Overlay::Overlay() {
    camera->setName("GUI");
    camera->setNodeMask(drawnOnly);
    camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    camera->setRenderOrder(osg::Camera::POST_RENDER, afterOtherOverlays);
    camera->setClearMask(0);
    camera->setAllowEventFocus(false);
    camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    camera->addChild(geometry);

    colours->setNormalize(true);
    geometry->setDataVariance(osg::Object::DYNAMIC);
    // A display list would go on showing the vertices it was compiled from, while show replaces
    // them.
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(false);
    geometry->setCullingActive(false);
    geometry->setVertexArray(positions);
    geometry->setTexCoordArray(0, texels, osg::Array::BIND_PER_VERTEX);
    geometry->setColorArray(colours, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(triangles);

    osg::StateSet* state = geometry->getOrCreateStateSet();
    for (const GLenum mode : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_FOG})
        state->setMode(mode, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 drawn over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    state->setAttributeAndModes(
        new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
}

void Overlay::setAtlas(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    osg::ref_ptr image = new osg::Image;
    image->allocateImage(width, height, 1, GL_ALPHA, GL_UNSIGNED_BYTE);
    // The pixels belong to the atlas, so the image takes a copy.
    std::memcpy(image->data(), pixels, image->getTotalSizeInBytes());

    osg::ref_ptr texture = new osg::Texture2D(image);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    texture->setResizeNonPowerOfTwoHint(false);
    geometry->getStateSet()->setTextureAttributeAndModes(0, texture);
}

void Overlay::show(const ImDrawData& drawn) {
    // Bottom and top are swapped because ImGui counts y downwards from the upper edge.
    camera->setProjectionMatrixAsOrtho2D(0, drawn.DisplaySize.x, drawn.DisplaySize.y, 0);
    positions->clear();
    texels->clear();
    colours->clear();
    triangles->clear();
    for (int i = 0; i < drawn.CmdListsCount; ++i) {
        const ImDrawList& list = *drawn.CmdLists[i];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // Indices count from the start of their own list, so the vertices of earlier lists are
            // added: after a list of 100, index 3 becomes 103. This list's vertices must therefore
            // be appended only after its commands.
            const auto base = static_cast<GLuint>(positions->size()) + command.VtxOffset;
            const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
            for (unsigned k = 0; k < command.ElemCount; ++k)
                triangles->push_back(base + indices[k]);
        }
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            positions->push_back({vertex.pos.x, vertex.pos.y, 0});
            texels->push_back({vertex.uv.x, vertex.uv.y});
            colours->push_back(unpack(vertex.col));
        }
    }
    // Without these calls OSG would not notice that the contents have changed.
    positions->dirty();
    texels->dirty();
    colours->dirty();
    triangles->dirty();
    geometry->dirtyBound();
}

} // namespace APGUI
