/*
 * Answers menus and name checks from one fixed list of solids, next to small helpers that split
 * text and convert numbers.
 */
#include "polyhedra/PolyhedronTypes.h"

#include "core/Diagnostics.h"
#include "core/Menus.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace APQUENVARA {
namespace {

constexpr std::array typeNames{"Tetrahedron",
                               "Hexahedron",
                               "Octahedron",
                               "Dodecahedron",
                               "Rhombic Dodecahedron",
                               "Icosahedron",
                               "Rhombic Triacontahedron"};

} // namespace

std::vector<std::string> getPolyhedronTypes() {
    return {typeNames.begin(), typeNames.end()};
}

// The search compares text, since `name` is a std::string, and it is exact: "hexahedron" is not
// found.
bool isPolyhedronType(const std::string& name) {
    return std::ranges::find(typeNames, name) != typeNames.end();
}

bool requirePolyhedronType(const std::string& name, const std::string& method) {
    if (!isPolyhedronType(name))
        printError(method, "unknown type of polyhedron: " + name);
    return isPolyhedronType(name);
}

void addPolyhedronTypeItems(korvexUtils::Menu& menu, const std::string& command) {
    // No type name holds a colon, so splitting an item's name at ':' gives the type as the last
    // piece.
    for (const std::string& type : getPolyhedronTypes())
        menu.addItem(command + ":" + type, type, MenuColour::ordinary);
}

std::vector<std::string> splitString(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // std::getline fails only once nothing is left, so "a::b" split at ':' gives "a", "" and "b",
    // and an empty text gives no pieces.
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return pieces;
}

std::string intToString(int value) {
    return std::to_string(value);
}

int stringToInt(const std::string& text, int fallback) {
    int value = 0;
    // A failed read may still overwrite `value`, so the state of the stream decides: "12px" gives
    // 12, "px" gives the fallback.
    return std::istringstream(text) >> value ? value : fallback;
}

} // namespace APQUENVARA
