/*
 * Puts a scene under three fixed lamps and a shared default look. makeLight() turns one row of the
 * lamp table into a light source. makeStage() gathers the lamps' modes, the light model and the
 * material in one state set on the group it returns; the scene hangs below that group and inherits
 * them wherever its own state says nothing else.
 */
#include "Stage.h"

#include <osg/LightModel>
#include <osg/LightSource>
#include <osg/Material>

#include <array>

namespace korvex {

namespace {

// `from` points towards the lamp and needs no unit length, since makeLight() gives it w = 0: a
// directional light, equally strong at any distance.
struct Lamp {
    osg::Vec3f from;
    osg::Vec3f colour;
    float gloss;
};

const std::array<Lamp, 3> lamps{{
    {{-0.45F, 0.70F, 0.75F}, {0.74F, 0.71F, 0.66F}, 1.0F}, // The key light: warm, over the left shoulder.
    {{0.80F, -0.15F, 0.55F}, {0.22F, 0.25F, 0.30F}, 0.2F}, // The fill: cool, from the right.
    {{0.25F, 0.65F, -0.70F}, {0.26F, 0.26F, 0.28F}, 0.6F}, // The rim, which lifts a shape off what is behind it.
}};

const osg::Vec4f ambientLight(0.26F, 0.26F, 0.28F, 1.0F);
const osg::Vec4f defaultSpecular(0.32F, 0.32F, 0.32F, 1.0F);
constexpr float defaultShininess = 48.0F;

osg::ref_ptr<osg::LightSource> makeLight(int number, const Lamp& lamp) {
    osg::ref_ptr<osg::LightSource> source = new osg::LightSource;
    osg::Light& light = *source->getLight();
    light.setLightNum(number);
    light.setPosition({lamp.from, 0.0F});
    // Ambient light comes from the light model alone, so it is not added again for each lamp.
    light.setAmbient({0, 0, 0, 1});
    light.setDiffuse({lamp.colour, 1.0F});
    light.setSpecular({lamp.gloss, lamp.gloss, lamp.gloss, 1.0F});
    return source;
}

} // namespace

osg::ref_ptr<osg::Group> makeStage(osg::Node* scene) {
    osg::ref_ptr<osg::Group> stage = new osg::Group;
    osg::StateSet& state = *stage->getOrCreateStateSet();
    int number = 0;
    for (const Lamp& lamp : lamps) {
        const osg::ref_ptr<osg::LightSource> source = makeLight(number++, lamp);
        // Switches this lamp on for the whole group. The numbers run from 0 to 2; two lamps
        // sharing one would overwrite each other.
        source->setStateSetModes(state, osg::StateAttribute::ON);
        stage->addChild(source);
    }

    const osg::ref_ptr<osg::LightModel> model = new osg::LightModel;
    model->setAmbientIntensity(ambientLight);
    // Back faces are lit with reversed normals, so open surfaces do not go dark from behind.
    model->setTwoSided(true);
    model->setLocalViewer(true);
    state.setAttribute(model);

    const osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setColorMode(osg::Material::AMBIENT_AND_DIFFUSE);
    material->setSpecular(osg::Material::FRONT_AND_BACK, defaultSpecular);
    material->setShininess(osg::Material::FRONT_AND_BACK, defaultShininess);
    state.setAttribute(material);

    // GL_NORMALIZE restores unit normals after a scaling transform, which would otherwise change
    // the brightness.
    for (const GLenum mode : {GL_LIGHTING, GL_NORMALIZE, GL_DEPTH_TEST})
        state.setMode(mode, osg::StateAttribute::ON);
    stage->addChild(scene);
    return stage;
}

} // namespace korvex
