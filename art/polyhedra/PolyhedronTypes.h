#pragma once

#include <korvexUtils/Menu.h>

#include <string>
#include <vector>

namespace APQUENVARA {

/// The solids that a layer can show, in menu order. Each name is also the base name of the solid's data file.
std::vector<std::string> getPolyhedronTypes();

bool isPolyhedronType(const std::string& name);

/// As `isPolyhedronType`, but says so when it is none, in a line headed by `method`.
bool requirePolyhedronType(const std::string& name, const std::string& method);

/// Adds an item for each type, named `command` + ":" + the type.
void addPolyhedronTypeItems(korvexUtils::Menu& menu, const std::string& command);

/// The pieces of `text` between delimiters. A delimiter at the very end gives no empty last piece.
std::vector<std::string> splitString(const std::string& text, char delimiter);

std::string intToString(int value);

/// The number that `text` starts with, after any blanks; `fallback` when there is none or it does not fit.
int stringToInt(const std::string& text, int fallback = 0);

} // namespace APQUENVARA
