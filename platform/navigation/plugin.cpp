#include "KMTracker.h"
#include "Sensors.h"

extern "C" const char* const* getAbilityList() {
    static constexpr const char* names[] = {"Sensors", "KMTracker", nullptr};
    return names;
}

extern "C" korvex::Ability* getAbilityInstance(const char* name) {
    korvex::Ability* ability = nullptr;
    if (!name)
        return nullptr;
    if (std::string_view(name) == "Sensors")
        ability = new navigation::Sensors;
    else if (std::string_view(name) == "KMTracker")
        ability = new navigation::KMTracker;
    if (ability)
        ability->setPluginName("navigation");
    return ability;
}
