/*
 * Turns a template file and the axis file it names into the rotations that make a solid from one
 * face. Loading a template drops the old pairs, reads the axes, and then reads the pairs of face
 * and axis. The pairs are played through only when rotations or points are asked for, so turning
 * the axes in between affects the result. Unset pairs mean that no face can be made, while an
 * empty list means the first face alone.
 */
#include "polyhedra/PS_Symmetry.h"

#include "core/Diagnostics.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <variant>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

/// The document, or why there is none.
std::variant<korvex::XmlDocument, PS_Symmetry::Result> readFile(const std::string& path) {
    // Tested before parsing, so that a missing file and a malformed one give different results.
    if (!std::ifstream(path)) {
        korvex::logger.errorLog("Polyhedra plugin: ERROR in loading file: '%s'. File doesn't exists", path.c_str());
        return PS_Symmetry::missingFile;
    }
    try {
        return korvex::XmlDocument::parseFile(path);
    } catch (const korvex::XmlError& error) {
        korvex::logger.errorLog("Polyhedra plugin: %s", error.what());
        return PS_Symmetry::malformedFile;
    }
}

SymmetryAxis readAxis(const korvex::DOMNode* element, const std::string& path) {
    // A missing order counts as -1, outside the range from 0 to 64. Orders 0 and 1 are allowed and
    // add no image, since the loop over the turns starts at 1.
    const int order = clampReporting(getIntValue(element, "order", -1), 0, maxSymmetryOrder,
                                     "PS_Symmetry::loadSymmetryGroup", "In '" + path + "', the axis order");
    return {order, findValue<osg::Vec3d>(element, "point").value_or(osg::Vec3d())};
}

bool namesOneOf(int number, std::size_t count) {
    // The sign is tested before the cast, which would make a negative number huge.
    return number >= 1 && static_cast<std::size_t>(number) <= count;
}

} // namespace

std::optional<std::string> symmetryFilePath(const std::string& fileName) {
    const std::filesystem::path name(fileName);
    // Compares whole parts of the path: "../a.xml" is refused, while "a..b.xml" passes.
    if (std::find(name.begin(), name.end(), "..") == name.end())
        return "data/Quenvara/Symmetries/" + fileName;
    korvex::logger.errorLog("Polyhedra plugin: '%s' leads out of the symmetries' folder", fileName.c_str());
    return std::nullopt;
}

int PS_Symmetry::loadTemplate(const std::string& path) {
    // Cleared first, so that a failed load cannot leave the pairs of an earlier template in use.
    pairs.reset();
    const auto file = readFile(path);
    if (const Result* failure = std::get_if<Result>(&file))
        return *failure;
    const korvex::DOMNode* root = std::get<korvex::XmlDocument>(file).root();

    const std::string group = getStringValue(root, "SymmetryGroup", "none");
    if (group == "none") {
        korvex::logger.errorLog("Polyhedra plugin: ERROR in parsing file: '%s'.", path.c_str());
        pairs.emplace();
        return noGroupName;
    }
    const auto groupPath = symmetryFilePath(group + ".xml");
    const int groupResult = groupPath ? loadSymmetryGroup(*groupPath) : malformedFile;
    // A missing group file or one without axes still sets an empty list, so the first face remains
    // although `groupFailed` is returned. A malformed group, or a name that `symmetryFilePath`
    // refuses, leaves the pairs unset.
    if (groupResult != malformedFile)
        pairs.emplace();
    if (groupResult != loaded)
        return groupFailed;

    // File order is kept, because a pair may name a face that an earlier pair makes. Without an
    // axis number a pair gets -1, which names nothing, so `appendImages` skips it.
    for (const korvex::DOMNode* pair : descendantElements(root, "pair"))
        pairs->push_back({getIntValue(pair, "face", 1), getIntValue(pair, "axis", -1)});
    return loaded;
}

int PS_Symmetry::loadSymmetryGroup(const std::string& path) {
    axes.clear();
    const auto file = readFile(path);
    if (const Result* failure = std::get_if<Result>(&file))
        return *failure;
    for (const korvex::DOMNode* axis : documentElements(std::get<korvex::XmlDocument>(file), "Axis"))
        axes.push_back(readAxis(axis, path));
    if (axes.empty()) {
        printErrorLine("No axis defined");
        return noAxis;
    }
    return loaded;
}

void PS_Symmetry::rotateAxes(const osg::Quat& rotation) {
    for (SymmetryAxis& axis : axes)
        axis.direction = rotation * axis.direction;
}

template <class Item, class Turned>
void PS_Symmetry::appendImages(std::vector<Item>& items, Turned turned) const {
    // The list grows while the pairs are read, and each check uses its size at that moment. With
    // axis 1 of order 4 and axis 2 of order 3, the pair (1, 1) brings one face to 4, and then (2,
    // 2) turns the second of them and brings the list to 6.
    for (const SymmetryPair& pair : *pairs) {
        if (!namesOneOf(pair.face, items.size()) || !namesOneOf(pair.axis, axes.size())) {
            printError("PS_Symmetry::makeRotations", "The pair of face " + std::to_string(pair.face) + " and axis " +
                                                         std::to_string(pair.axis) + " names nothing and is skipped");
            continue;
        }
        const SymmetryAxis& axis = axes[pair.axis - 1];
        // A copy, because `push_back` may move the list's storage while the item is still in use.
        const Item item = items[pair.face - 1];
        // Step 0 would be the item itself, which is already in the list. Order 4 gives turns of
        // 90, 180 and 270 degrees.
        for (int k = 1; k < axis.order; ++k)
            items.push_back(turned(item, partOfTurn(k, axis.order, axis.direction)));
    }
}

std::vector<osg::Quat> PS_Symmetry::makeRotations() const {
    if (!pairs) {
        printError("PS_Symmetry::makeRotations", "Symetries was not loaded, yet");
        return {};
    }
    // One default quaternion, which is the identity and stands for face 1.
    std::vector<osg::Quat> rotations(1);
    // In osg's order of multiplication the left rotation acts first: the face is put in its place
    // and then turned about the axis.
    appendImages(rotations, [](const osg::Quat& face, const osg::Quat& turn) { return face * turn; });
    return rotations;
}

void PS_Symmetry::makeRotatedPoints(std::vector<osg::Vec3f>& points) const {
    // The pairs' face numbers count positions in the given list, so it must hold just the first
    // face's point for the images to match the faces of `makeRotations`. Without loaded pairs the
    // list is left as it is.
    if (pairs)
        appendImages(points, [](const osg::Vec3f& point, const osg::Quat& turn) { return turn * point; });
}

} // namespace APQUENVARA
