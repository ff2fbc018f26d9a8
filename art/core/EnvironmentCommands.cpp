#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"
#include "core/Menus.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"

#include <korvex/Logger.h>
#include <korvex/World.h>
#include <os/Files.h>

#include <algorithm>
#include <utility>

namespace APQUENVARA {

namespace {

/// The same for every technique.
const std::string audienceLayout = "FHP - Audience Mode";

bool namesFile(const std::string& click) {
    return click.starts_with("LoadArtWork@") || click.starts_with("SaveArtWork@");
}

/// A command's argument must not lead out of the command's folder.
bool checkFileName(const std::string& name) {
    if (!os::isPlainFileName(name))
        korvex::logger.print(korvex::Logger::Error, errorText("QVEnvironment::processMenuCommand",
                                                              "'" + name + "' is not a plain file name."));
    return os::isPlainFileName(name);
}

} // namespace

void QVEnvironment::onMessageGUIItemClicked(const std::string& click) {
    // A file's name may hold a semicolon without being a slider's.
    if (const std::optional<SliderMove> move = parseSliderMove(click); move && !namesFile(click)) {
        routeSliderChange(move->name, move->value);
        return;
    }
    switch (std::exchange(openMenu, OpenMenu::None)) {
    case OpenMenu::Object:
        // Held here, since the click may clear the selection.
        if (const osg::ref_ptr<PoA> object = getMenuObject())
            object->GUIItemClicked(click);
        break;
    case OpenMenu::Environment:
        processMenuCommand(click);
        break;
    case OpenMenu::None:
        // A panel's item may carry a number behind a "#", which no command uses.
        processMenuCommand(click.substr(0, click.find('#')));
        break;
    }
}

void QVEnvironment::routeSliderChange(const std::string& name, float value) {
    if (openMenu != OpenMenu::Object)
        currentController->guiSliderChanged(name, value);
    else if (PoA* object = getMenuObject())
        object->GUISliderChanged(name, value);
}

void QVEnvironment::processMenuCommand(const std::string& id) {
    if (!runPlainCommand(id) && !runCommandWithArgument(id))
        currentController->guiItemClicked(id);
}

bool QVEnvironment::runPlainCommand(const std::string& id) {
    const auto format = std::ranges::find(exportFormats, id, &ExportFormat::command);
    if (format != exportFormats.end())
        exportArtwork(format->extension);
    else if (id == "SwitchModeTrigger")
        switchMode();
    else if (id == "AutorotationTrigger")
        setAutoRotation(!autoRotation);
    else if (id == "SwitchRenderingMethod")
        switchRenderingMethod();
    else if (id == "Scene_Quickload")
        loadArtwork(userDataFolder + quickSaveName);
    else if (id == "Scene_Quicksave")
        saveArtwork(userDataFolder, quickSaveName);
    else
        return false;
    return true;
}

bool QVEnvironment::runCommandWithArgument(const std::string& id) {
    // Keywords are looked for in front of the "@" only, so that a file may be called anything.
    const std::size_t mark = id.find('@');
    const auto isIn = [head = id.substr(0, mark)](std::string_view keyword) { return head.find(keyword) != head.npos; };
    constexpr std::array<std::string_view, 5> keywords{"newScene", "LoadArtWork", "SaveArtWork", "LoadTemplate",
                                                       "switchContext"};
    const auto keyword = std::ranges::find_if(keywords, isIn);
    if (keyword == keywords.end())
        return false;
    if (mark == id.npos) {
        printError("QVEnvironment::processMenuCommand", "'" + id + "' needs an argument behind an '@'.");
        return true;
    }

    const std::string argument = id.substr(mark + 1);
    if (*keyword == "newScene" || *keyword == "switchContext") {
        const auto named = std::ranges::find(controllers, argument, &Controller::getAbilityName);
        if (named != controllers.end() && *keyword == "newScene")
            newScene((*named)->getType());
        else if (named != controllers.end())
            SwitchContext((*named)->getType());
    } else if (checkFileName(argument)) {
        if (*keyword == "LoadArtWork")
            loadArtwork(userDataFolder + argument);
        else if (*keyword == "SaveArtWork")
            saveArtwork(userDataFolder, argument);
        else
            loadTemplate(templateFolder + argument);
    }
    return true;
}

void QVEnvironment::newScene(int type) {
    korvex::logger.noticeLog("Creating new scene...");
    clearArtwork();
    SwitchContext(type);
}

void QVEnvironment::switchMode() {
    audienceMode = !audienceMode;
    // The author gets back the panel of the technique in hand, whose tool is still current.
    switchLayoutPin.send({audienceMode ? audienceLayout : currentController->getLayoutName()});
    printLine(audienceMode ? "Switched to Audience mode" : "Switched to Author mode");
}

void QVEnvironment::switchGUIVisibility() {
    // The audience's panel comes back as it went, not as the author's.
    if (audienceMode)
        Utils::toggleGUILayout(audienceLayout, "QVEnvironment::switchGUIVisibility");
    else
        currentController->switchGUIVisibility();
}

} // namespace APQUENVARA
