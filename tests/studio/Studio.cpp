/*
 * Plays the part of a user by sending messages to the pins of the environment and of the current
 * tool, then running frames so that they take effect. Menus come back as XML text on a recorded
 * pin and are parsed into a tree, which findEntry searches and outline prints. Saving and loading
 * share one quick-save file, relative to the working directory.
 */
#include "Studio.h"

#include "attractors/OrdinaryAttractor.h"

#include <korvex/ValueText.h>

namespace test {

using korvexUtils::Menu;

namespace {

const std::string quickSave = Studio::userData + "Quicksave.xml";

} // namespace

Studio::Studio(const std::string& controllerName, const std::filesystem::path& scene) : TestHost(scene) {
    // The scene gets its first frames before the switch is sent.
    frames();
    if (!controllerName.empty()) {
        click("switchContext@" + controllerName);
        frames();
    }
}

void Studio::clickTool(const std::string& text) {
    send(controller().getCurrentTool()->getPinAddress("GUIItemClicked"), korvex::MessageString{text});
}

osg::ref_ptr<korvexUtils::MenuRoot> Studio::openToolMenu() {
    return requestMenu(controller().getCurrentTool()->getSenderString());
}

void Studio::moveTo(const osg::Vec3f& point, const osg::Quat& orientation) {
    hand(0, point, orientation);
    hand(1, point, orientation);
    frames();
}

void Studio::drag(const std::vector<osg::Vec3f>& path) {
    // The path needs at least one point. The hands reach it before the press and visit it again
    // afterwards, so the button goes down at the start and not on the way.
    moveTo(path.front());
    press();
    for (const osg::Vec3f& point : path)
        moveTo(point);
    release();
    frames();
}

void Studio::finishClouds() {
    for (const auto& object : environment().getControllerByType(APQUENVARA::ControllerType::Attractor)->getPoAs())
        if (const auto* attractor = dynamic_cast<const APQUENVARA::OrdinaryAttractor*>(object.get()))
            if (!waitUntil([&] { return !attractor->isComputing(); }))
                throw std::runtime_error("a cloud is never finished");
    frames(2);
}

std::string Studio::save() {
    sendTo("QuickSave", korvex::MessageBool{true});
    // Read at once, with no frame between, so the save has to be complete when the message has
    // been handled.
    return readFile(quickSave);
}

void Studio::load(const std::string& text) {
    writeFile(quickSave, text);
    sendTo("QuickLoad", korvex::MessageInt{1});
    frames();
}

osg::ref_ptr<korvexUtils::MenuRoot> Studio::requestMenu(const std::string& receiver) {
    // A reference into the map: the first request for a receiver finds null and starts the
    // recording, and later ones reuse it instead of adding another watcher.
    std::vector<std::string>*& texts = menuTexts[receiver];
    if (!texts)
        texts = &recordValues<std::string>(receiver + "#MenuStructure");
    // Without this, at(0) would give the menu of an earlier request. If no answer arrives during
    // the send, at(0) throws.
    texts->clear();
    send(receiver + "#CreateMenuStructure", korvex::MessageInt{0});
    return korvexUtils::MenuRoot::fromXMLString(texts->at(0));
}

// Searches depth first and compares an entry before its children, so the first of several equal
// names wins. The result belongs to the menu and is valid only as long as that is.
const korvexUtils::MenuBase* findEntry(const Menu& menu, const std::string& name) {
    for (const auto& entry : menu.getChildren()) {
        if (entry->name == name)
            return entry.get();
        if (const auto* submenu = dynamic_cast<const Menu*>(entry.get()))
            if (const korvexUtils::MenuBase* found = findEntry(*submenu, name))
                return found;
    }
    return nullptr;
}

std::string outline(const Menu& menu) {
    std::string text;
    for (const auto& entry : menu.getChildren()) {
        // The blank depends on this level's text alone, so none follows an opening bracket.
        text += (text.empty() ? "" : " ") + entry->name;
        if (const auto* submenu = dynamic_cast<const Menu*>(entry.get()))
            text += '(' + outline(*submenu) + ')';
        else if (const auto* slider = dynamic_cast<const korvexUtils::MenuSlider*>(entry.get()))
            text += ';' + korvex::toText(static_cast<float>(slider->value));
    }
    return text;
}

} // namespace test
