#pragma once

#include <korvex/BaseClass.h>

namespace korvex {

class EnvironmentObject;

/// A piece of behaviour that a plug-in offers. The world owns it; it belongs to a scene object or to the world itself.
///
/// The library `korvexAP_NAME` offers its abilities through two functions with C linkage: `getAbilityList()`, and
/// `getAbilityInstance(const char* name)`, which gives a new ability with its plug-in name set, or null.
class Ability : public BaseClass {
public:
    explicit Ability(std::string name) : abilityName(name), id(std::move(name)) {}

    const std::string& getAbilityName() const { return abilityName; }
    const std::string& getPluginName() const { return pluginName; }
    void setPluginName(std::string name) { pluginName = std::move(name); }

    /// The name that the ability asks for in its address; at first the ability name.
    const std::string& getID() const { return id; }
    void setID(std::string name) { id = std::move(name); }

    /// Null for an ability of the world.
    EnvironmentObject* getOwner() const { return owner; }

private:
    friend class World;

    /// Takes the address `OWNER#Ab|plugin::id`, with ".2", ".3" and so on behind it where that is taken.
    void attachTo(EnvironmentObject* object);

    std::string abilityName;
    std::string id;
    std::string pluginName;
    EnvironmentObject* owner = nullptr;
};

} // namespace korvex
