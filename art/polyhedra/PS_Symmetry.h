#pragma once

#include <osg/Quat>

#include <optional>
#include <string>
#include <vector>

namespace APQUENVARA {

struct SymmetryAxis {
    int order;            ///< The number of positions in a full turn.
    osg::Vec3d direction; ///< Of any length.
};

/// "Turn this face about that axis". Both count from 1; faces are numbered in the order in which they are made.
struct SymmetryPair {
    int face;
    int axis;
};

/// The rotations that carry a polyhedron's first face onto all its faces, read from a template and its group of axes.
class PS_Symmetry {
public:
    /// What the loaders return. Each failure is reported.
    enum Result { loaded = 0, missingFile = 1, noGroupName = 2, groupFailed = 3, malformedFile = 4, noAxis = 11 };

    /// A template whose group is unnamed, missing or empty gives the first face alone. One that is itself missing, or
    /// where either file is malformed, gives no face.
    int loadTemplate(const std::string& path);
    int loadSymmetryGroup(const std::string& path);

    void rotateAxes(const osg::Quat& rotation);

    /// One rotation for each face, the identity first. A pair whose face or axis names nothing is reported and skipped.
    std::vector<osg::Quat> makeRotations() const;
    /// Appends the images of the points, as `makeRotations` appends those of the faces.
    void makeRotatedPoints(std::vector<osg::Vec3f>& points) const;

private:
    /// Goes through the pairs, and appends `turned(item, turn)` for each turn of a pair's item about its axis.
    template <class Item, class Turned>
    void appendImages(std::vector<Item>& items, Turned turned) const;

    std::vector<SymmetryAxis> axes;
    std::optional<std::vector<SymmetryPair>> pairs;
};

/// The highest order of a rotation, about a polyhedron's axis or a face's centre, that a file may ask for.
constexpr int maxSymmetryOrder = 64;

/// Step `k` of a full turn about `axis` in `order` equal steps.
inline osg::Quat partOfTurn(int k, int order, const osg::Vec3d& axis) {
    return {2 * osg::PI * k / order, axis};
}

/// The path of a polyhedron, template or group file. A name that would lead out of their folder is reported instead.
std::optional<std::string> symmetryFilePath(const std::string& fileName);

} // namespace APQUENVARA
