/*
 * Creates abilities and devices through factory functions that plug-in libraries export. A library
 * is loaded on first use and kept in `libraries`, since the code of the objects it made lies in
 * it. Failures to load or to find the factory are thrown as std::runtime_error, whereas a factory
 * that returns null yields an empty pointer.
 */
#include <korvex/PluginManager.h>
#include <os/Files.h>
#include <os/SharedLibrary.h>

namespace korvex {

PluginManager::PluginManager() = default;
PluginManager::~PluginManager() = default;

std::unique_ptr<Ability> PluginManager::getAbilityInstance(const std::string& plugin, const std::string& name) {
    return create<Ability>("korvexAP_" + plugin, "getAbilityInstance", name);
}

std::unique_ptr<Device> PluginManager::getDeviceInstance(const std::string& plugin, const std::string& type) {
    // For a plug-in P this is libkorvexDP_P.so with the function P_getDeviceInstance; abilities
    // share one function name.
    return create<Device>("korvexDP_" + plugin, plugin + "_getDeviceInstance", type);
}

template <class Object>
std::unique_ptr<Object> PluginManager::create(const std::string& library, const std::string& factory,
                                              const std::string& name) {
    const auto makeInstance = load(library).find<Object*(const char*)>(factory);
    if (!makeInstance)
        throw std::runtime_error("the plug-in " + library + " does not export " + factory);
    return std::unique_ptr<Object>(makeInstance(name.c_str()));
}

os::SharedLibrary& PluginManager::load(const std::string& library) {
    if (const auto found = libraries.find(library); found != libraries.end())
        return *found->second;
    // Has to precede the path that is built from the name.
    if (!os::isPlainFileName(library))
        throw std::runtime_error(library + " is no name of a plug-in");

    std::unique_ptr<os::SharedLibrary> loaded;
    try {
        loaded = std::make_unique<os::SharedLibrary>(os::SharedLibrary::platformFolder() / ("lib" + library + ".so"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the plug-in " + library + " cannot be loaded: " + error.what());
    }
    if (const auto announce = loaded->find<void()>("initializeAttributesDescription"))
        announce();
    // Stored last, so that a failed load can be tried again.
    return *(libraries[library] = std::move(loaded));
}

} // namespace korvex
