// What the host looks for in the library.

#include "Tirovane.h"

namespace {

constexpr const char* pluginName = "Tirovane";

bool isOffered(const char* name) {
    return name && std::string_view(name) == APTirovane::Tirovane::abilityName;
}

} // namespace

extern "C" {

const char* getPluginDescription() {
    return "Tirovane plug-in.";
}

const char* const* getAbilityList() {
    static constexpr const char* names[] = {APTirovane::Tirovane::abilityName, nullptr};
    return names;
}

const char* getAbilityDescription(const char* name) {
    return isOffered(name) ? "3D Tirovane game." : "";
}

korvex::Ability* getAbilityInstance(const char* name) {
    if (!isOffered(name))
        return nullptr;
    auto* game = new APTirovane::Tirovane;
    game->setPluginName(pluginName);
    return game;
}

// The game has neither attributes nor parameters.
void initializeAttributesDescription() {}
void setAbilitiesParameters() {}

} // extern "C"
