/*
 * Builds one indexed mesh of quads for any number of boxes, with eight corners and 24 indices for
 * each.
 */
#include "attractors/PointableBoxes.h"

#include <korvex/EnvironmentObject.h>

namespace APQUENVARA {
namespace {

constexpr unsigned cornersPerBox = 8;
/// In the numbering of `osg::BoundingBox::corner`.
constexpr unsigned faceCorners[] = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};

} // namespace

PointableBoxes::PointableBoxes() {
    setNodeMask(korvex::NodeMask::pointable);
    setVertexArray(corners);
    addPrimitiveSet(faces);
}

void PointableBoxes::place(std::span<const osg::Vec3f> centres, const osg::Vec3f& size) {
    corners->clear();
    faces->clear();
    for (const osg::Vec3f& centre : centres) {
        // The indices must come before the corners, while the array's size is still the number of
        // this box's first corner. For the second box that is 8, so its first face is 8, 10, 11,
        // 9.
        for (const unsigned corner : faceCorners)
            faces->push_back(corners->size() + corner);
        const osg::BoundingBox box(centre - size / 2, centre + size / 2);
        for (unsigned corner = 0; corner < cornersPerBox; ++corner)
            corners->push_back(box.corner(corner));
    }
    dirtyBound();
}

} // namespace APQUENVARA
