#pragma once

#include <filesystem>
#include <string>

namespace test {

/// The root of the project's tree.
std::filesystem::path sourceFolder();
/// The path of one of the project's built programs.
std::string programPath(const std::string& name);

std::string readFile(const std::filesystem::path& path);
/// Makes the folders it needs. A link to one of the project's files is replaced, not written through.
void writeFile(const std::filesystem::path& path, const std::string& contents);

/// A temporary working directory, for as long as it lives. Its data/ is a tree of links to the project's data, without
/// the works that people have saved there, so a test may add, replace and remove whatever it likes.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::path folder;
};

} // namespace test
