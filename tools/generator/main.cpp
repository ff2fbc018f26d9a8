// generate-data FOLDER: writes every model and texture that the plug-ins read.

#include "Assets.h"

#include <modelexport/Export.h>

#include <osgDB/WriteFile>

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

// The extension picks the writer: only an exact, case-sensitive ".osg" goes to osgDB, so "a.OSG"
// would go to the exporter.
bool write(osg::Node& model, const fs::path& path) {
    return path.extension() == ".osg" ? osgDB::writeNodeFile(model, path) : korvex::exportModel(model, path);
}

bool write(const osg::Image& image, const fs::path& path) {
    return osgDB::writeImageFile(image, path);
}

// The type of each asset's content selects the write overload, so one loop serves models and
// images. The first failure throws, leaving files already written in place.
void writeAll(const auto& assets, const fs::path& folder) {
    for (const auto& asset : assets) {
        const fs::path path = folder / asset.path;
        // An existing folder is no error here.
        fs::create_directories(path.parent_path());
        if (!write(*asset.content, path))
            throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        // argc counts the program name too, so 2 means one argument.
        if (argc != 2)
            throw std::runtime_error("the one argument is the folder to write into");
        // The list holds callables of one shared type, so each set is requested only when its turn
        // comes.
        for (const auto models : {generator::cursors, generator::studioModels, generator::gameModels})
            writeAll(models(), argv[1]);
        writeAll(generator::particleTextures(), argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "generate-data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
