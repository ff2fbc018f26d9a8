/*
 * Offers the GUI's abilities to the plug-in loader through two functions with C linkage, one
 * listing the names and one making an ability by name.
 */
#include <gui/Controller.h>
#include <gui/RotationGizmo.h>

namespace {

std::unique_ptr<korvex::Ability> create(std::string_view name) {
    if (name == "Controller")
        return std::make_unique<APGUI::GUI_Controller>();
    if (name == "Menu")
        return std::make_unique<APGUI::Menu>();
    if (name == "Icon")
        return std::make_unique<APGUI::Icon>();
    if (name == "RotationGizmo")
        return std::make_unique<APGUI::RotationGizmo>();
    return nullptr;
}

} // namespace

extern "C" const char* const* getAbilityList() {
    // The null marks the end, as the list carries no length. Each name here needs its branch in
    // `create`.
    static constexpr const char* names[] = {"Controller", "Menu", "Icon", "RotationGizmo", nullptr};
    return names;
}

extern "C" korvex::Ability* getAbilityInstance(const char* name) {
    if (!name)
        return nullptr;
    std::unique_ptr<korvex::Ability> ability = create(name);
    if (ability)
        ability->setPluginName("GUI");
    // Ownership passes to the caller through the raw pointer; an unknown name gives null.
    return ability.release();
}
