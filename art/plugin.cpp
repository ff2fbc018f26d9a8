/*
 * Offers the abilities of this plugin by name through functions with C linkage, whose symbols stay
 * plain in spite of the namespace. A caller reads the names from getAbilityList() and passes one
 * to getAbilityInstance(), which looks up a factory function and calls it. The list and the table
 * of factories are kept separately: a new ability needs an entry in the table to be created, and
 * one in the list to be announced.
 */
#include "attractors/Ctrl_Attractor.h"
#include "attractors/Ctrl_PerlinLines.h"
#include "core/QVEnvironment.h"
#include "painting/Ctrl_MotionVisualization.h"
#include "polyhedra/Ctrl_PolyhedraSculptures.h"
#include "strings/Ctrl_StringSculptures.h"
#include "tools/ToolBrush.h"
#include "tools/ToolEraser.h"
#include "tools/ToolHook.h"
#include "tools/ToolKnife.h"
#include "tools/ToolMagicWand.h"
#include "tools/ToolMagnet.h"
#include "tools/ToolPSBrush.h"
#include "tools/ToolPSSelector.h"
#include "tools/ToolRotation.h"
#include "tools/ToolSelector.h"
#include "tools/ToolSlice.h"
#include "tools/ToolTongs.h"

#include <map>

namespace APQUENVARA {

namespace {

// Gives every class a function of the same type, which is what lets one table hold them all.
template <class Kind>
korvex::Ability* make() {
    return new Kind;
}

// The keys are views of string literals, which live as long as the program. A key made from a
// temporary string would dangle.
const std::map<std::string_view, korvex::Ability* (*)()> factories{
    {"Ctrl_Attractor", make<Ctrl_Attractor>},
    {"Ctrl_FreeHandPainting", make<Ctrl_FreeHandPainting>},
    {"Ctrl_MotionVisualization", make<Ctrl_MotionVisualization>},
    {"Ctrl_PerlinLines", make<Ctrl_PerlinLines>},
    {"Ctrl_PolyhedraSculptures", make<Ctrl_PolyhedraSculptures>},
    {"Ctrl_StringSculptures", make<Ctrl_StringSculptures>},
    {"QVEnvironment", make<QVEnvironment>},
    {"ToolBrush", make<ToolBrush>},
    {"ToolEraser", make<ToolEraser>},
    {"ToolHook", make<ToolHook>},
    {"ToolKnife", make<ToolKnife>},
    {"ToolMagicWand", make<ToolMagicWand>},
    {"ToolMagnet", make<ToolMagnet>},
    {"ToolPSBrush", make<ToolPSBrush>},
    {"ToolPSSelector", make<ToolPSSelector>},
    {"ToolRotation", make<ToolRotation>},
    {"ToolSelector", make<ToolSelector>},
    {"ToolSlice", make<ToolSlice>},
    {"ToolTongs", make<ToolTongs>},
};

} // namespace

extern "C" {

/// Ends with a null pointer. The polyhedra controller can be created although it is not listed.
const char* const* getAbilityList() {
    // Static, so that the pointer stays valid after the return; the caller has nothing to free.
    static const char* const names[] = {"QVEnvironment",
                                        "Ctrl_FreeHandPainting",
                                        "Ctrl_MotionVisualization",
                                        "Ctrl_Attractor",
                                        "Ctrl_PerlinLines",
                                        "Ctrl_StringSculptures",
                                        "ToolBrush",
                                        "ToolEraser",
                                        "ToolHook",
                                        "ToolMagicWand",
                                        "ToolMagnet",
                                        "ToolRotation",
                                        "ToolSelector",
                                        "ToolSlice",
                                        "ToolTongs",
                                        "ToolPSBrush",
                                        "ToolPSSelector",
                                        "ToolKnife",
                                        nullptr};
    return names;
}

korvex::Ability* getAbilityInstance(const char* name) {
    // Must come before the lookup, which turns the name into a string view and would read through
    // the null pointer to measure it.
    if (!name)
        return nullptr;
    // The whole name has to match, including upper and lower case. An unknown one gives null, as a
    // missing one does.
    const auto factory = factories.find(name);
    if (factory == factories.end())
        return nullptr;
    korvex::Ability* ability = factory->second();
    ability->setPluginName(pluginName);
    return ability;
}

void initializeAttributesDescription() {}

} // extern "C"

} // namespace APQUENVARA
