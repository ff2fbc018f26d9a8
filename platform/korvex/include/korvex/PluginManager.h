#pragma once

#include <korvex/Ability.h>
#include <korvex/Device.h>

#include <map>

namespace os {
class SharedLibrary;
}

namespace korvex {

/// Loads plug-ins by name, from the folder of the host's own library, and keeps them loaded while it lives.
class PluginManager {
public:
    PluginManager();
    ~PluginManager();

    /// Both give null for a name that the plug-in does not offer, and throw std::runtime_error when it cannot be
    /// loaded.
    std::unique_ptr<Ability> getAbilityInstance(const std::string& plugin, const std::string& name);
    std::unique_ptr<Device> getDeviceInstance(const std::string& plugin, const std::string& type);

private:
    template <class Object>
    std::unique_ptr<Object> create(const std::string& library, const std::string& factory, const std::string& name);
    os::SharedLibrary& load(const std::string& library);

    std::map<std::string, std::unique_ptr<os::SharedLibrary>> libraries;
};

} // namespace korvex
