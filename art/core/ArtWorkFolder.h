#pragma once

#include <array>
#include <string>
#include <vector>

/// Where the art works lie, and what they are called. Folders are found from the working directory.
namespace APQUENVARA {

inline const std::string userDataFolder = "data/Quenvara/UserData/";
inline const std::string autoSaveFolder = "data/Quenvara/Autosave/";
inline const std::string templateFolder = "data/Quenvara/Templates/";
inline const std::string quickSaveName = "Quicksave.xml";

struct ExportFormat {
    const char* command;
    const char* extension;
};

/// In the order of the menu.
constexpr std::array<ExportFormat, 4> exportFormats{
    {{"ExportToFile3ds", "3ds"}, {"ExportToFileObj", "obj"}, {"ExportToFileFbx", "fbx"}, {"ExportToFileStl", "stl"}}};

/// The sorted names of the folder's files with that extension; none if it cannot be read.
std::vector<std::string> listFiles(const std::string& folder, const std::string& extension);

/// "qv_scene#NNN.xml", with the number behind the highest one among the names.
std::string getNextSceneName(const std::vector<std::string>& names);

} // namespace APQUENVARA
