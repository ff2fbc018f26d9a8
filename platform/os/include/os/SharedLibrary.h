#pragma once

#include <filesystem>
#include <string>

namespace os {

/// A shared library, open for as long as this object lives.
class SharedLibrary {
public:
    /// Throws std::runtime_error with the system's reason.
    explicit SharedLibrary(const std::filesystem::path& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The exported function of that name, or null.
    template <class Function>
    Function* find(const std::string& name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

    /// The folder that the platform's own libraries were loaded from.
    static std::filesystem::path platformFolder();

private:
    void* findSymbol(const std::string& name) const;

    void* handle;
};

} // namespace os
