/*
 * Chooses the way to export by the path's extension and turns a standard exception thrown on the
 * way into a message and a false result. An fbx target gets the scene graph as it is, because the
 * writer for it collects the meshes and replaces the target itself. For 3ds, obj and stl the
 * meshes are collected and flattened first, written into a temporary folder, checked there and
 * then put in place. That folder goes when the scope is left, whether or not the export succeeded.
 */
#include <modelexport/Export.h>

#include "FlatModel.h"

#include <os/Files.h>

#include <osgDB/FileNameUtils>
#include <osgDB/Registry>

#include <fstream>
#include <iostream>
#include <map>
#include <random>

namespace korvex {
namespace {

namespace fs = std::filesystem;
using modelexport::FlatFormat;

const std::map<std::string, FlatFormat> flatFormats{
    {"3ds", {.pointsAndLines = false, .materials = true}},
    {"obj", {.pointsAndLines = true, .materials = true}},
    {"stl", {.pointsAndLines = false, .materials = false}},
};

void write(const osg::Node& node, const std::string& extension, const fs::path& path) {
    const osgDB::ReaderWriter* writer = osgDB::Registry::instance()->getReaderWriterForExtension(extension);
    if (!writer)
        throw std::runtime_error("OpenSceneGraph's plug-in for the format is not installed");
    if (const auto result = writer->writeNode(node, path, osgDB::Registry::instance()->getOptions()); !result.success())
        throw std::runtime_error(result.statusMessage());
}

/// A folder beside the target in which a writer can make its files, under their final names, without harm to older
/// ones.
class Staging {
public:
    explicit Staging(const fs::path& target)
        : destination(target.parent_path()),
          folder(destination / (".exporting-" + std::to_string(std::random_device{}()))),
          model(folder / target.filename()) {
        fs::create_directory(folder);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    ~Staging() {
        std::error_code ignored;
        // The overload that takes an error code does not throw, which matters when the destructor
        // runs while another exception unwinds the stack.
        fs::remove_all(folder, ignored);
    }

    const fs::path& modelPath() const { return model; }

    /// Puts the model in its place, and only then its companions, which are small and of no use without it.
    void commit() const {
        // Everything is read and checked before the first replacement, so a file that was cut
        // short throws while the destination is still untouched.
        std::vector<std::pair<fs::path, std::string>> files;
        files.emplace_back(model.filename(), readComplete(model));
        for (const fs::path& file : fs::directory_iterator(folder))
            if (file != model)
                files.emplace_back(file.filename(), readComplete(file));
        for (const auto& [name, contents] : files)
            if (const auto error = os::replaceFile(destination / name, contents))
                throw std::system_error(error);
    }

private:
    /// OpenSceneGraph's writers report success on a full disk. A file that can still grow was not cut short.
    static std::string readComplete(const fs::path& file) {
        // Size and contents are taken before the newline is appended as a probe, so the returned
        // text is what the writer made, without that extra byte.
        std::string contents(fs::file_size(file), '\0');
        std::ifstream in(file, std::ios::binary);
        std::ofstream out(file, std::ios::binary | std::ios::app);
        if (!in.read(contents.data(), std::ssize(contents)) || !out.put('\n').flush())
            throw std::runtime_error("the file could not be written in full");
        return contents;
    }

    // Members are initialised in the order of declaration, so `destination` must stay ahead of
    // `folder`, and `folder` ahead of `model`.
    fs::path destination, folder, model;
};

} // namespace

bool exportModel(osg::Node& root, const std::string& path) {
    try {
        const std::string extension = osgDB::getLowerCaseFileExtension(path);
        if (extension == "fbx") {
            write(root, extension, path);
        } else if (const auto format = flatFormats.find(extension); format != flatFormats.end()) {
            const Staging staging(path);
            write(*flatModel(modelexport::collectMeshes(root), format->second), extension, staging.modelPath());
            staging.commit();
        } else {
            throw std::runtime_error("the format is none of 3ds, obj, stl and fbx");
        }
        return true;
    } catch (const std::exception& error) {
        std::cerr << "Cannot export to " << path << ": " << error.what() << '\n';
        return false;
    }
}

} // namespace korvex
