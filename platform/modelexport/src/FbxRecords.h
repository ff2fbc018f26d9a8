#pragma once

#include <string>
#include <string_view>

namespace korvex::modelexport {

/// Assimp 5.2.5 leaves out the null record that ends each list of records in a binary fbx file, so that nothing can
/// read what it writes, and its text form is one that modelling programs refuse. This puts the null records in; a file
/// that has them comes out the same.
std::string withListsEnded(std::string_view binaryFbx);

} // namespace korvex::modelexport
