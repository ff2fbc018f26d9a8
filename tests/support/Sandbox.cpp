/*
 * Gives a test a throwaway working directory in which the project's data appears under the same
 * relative paths. The constructor mirrors the tree file by file and then enters it, and the
 * destructor goes back and deletes it. The working directory belongs to the whole process, so all
 * relative paths are affected meanwhile.
 */
#include "Sandbox.h"

#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

namespace {

bool isSomeonesWork(const fs::path& file) {
    const fs::path folder = file.parent_path().filename();
    // Only the folder directly above counts: UserData/Quicksave.xml is left out,
    // UserData/TestScene1.xml is kept.
    return folder == "Autosave" || (folder == "UserData" && !file.filename().string().starts_with("TestScene"));
}

} // namespace

fs::path sourceFolder() {
    return KORVEX_SOURCE_DIR;
}

std::string programPath(const std::string& name) {
    return KORVEX_PROGRAM_DIR "/" + name;
}

std::string readFile(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void writeFile(const fs::path& path, const std::string& contents) {
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    fs::remove(path);
    if (!(std::ofstream(path, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "korvex-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceFolder() / "data")) {
        if (entry.is_directory() || isSomeonesWork(entry.path()))
            continue;
        const fs::path mirrored = folder / entry.path().lexically_relative(sourceFolder());
        fs::create_directories(mirrored.parent_path());
        // Saving follows a link, so the example works are copies.
        if (mirrored.parent_path().filename() == "UserData")
            fs::copy_file(entry.path(), mirrored);
        else
            fs::create_symlink(entry.path(), mirrored);
    }
    fs::current_path(folder);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // A destructor must not throw, so errors go into a code that nobody reads.
    fs::current_path(before, ignored);
    fs::remove_all(folder, ignored);
}

} // namespace test
