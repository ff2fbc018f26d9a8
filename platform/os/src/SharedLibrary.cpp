#include <os/SharedLibrary.h>

#include <dlfcn.h>

#include <stdexcept>

namespace os {
namespace {

std::filesystem::path findOwnFolder() {
    Dl_info info{};
    ::dladdr(reinterpret_cast<void*>(&findOwnFolder), &info);
    return std::filesystem::absolute(info.dli_fname).parent_path();
}

// Found at load time, since the loader's path may be relative to a working directory that changes later.
const std::filesystem::path ownFolder = findOwnFolder();

} // namespace

// The code stays mapped after closing: OpenSceneGraph's caches keep objects of a plug-in's classes until exit.
SharedLibrary::SharedLibrary(const std::filesystem::path& path)
    : handle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle)
        throw std::runtime_error(::dlerror());
}

SharedLibrary::~SharedLibrary() {
    ::dlclose(handle);
}

void* SharedLibrary::findSymbol(const std::string& name) const {
    return ::dlsym(handle, name.c_str());
}

std::filesystem::path SharedLibrary::platformFolder() {
    return ownFolder;
}

} // namespace os
