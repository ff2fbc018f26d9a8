/*
 * Finds things in the GUI by name, turns them into window pixels and acts there, either with the
 * real mouse or by placing the first hand and sending the button to the GUI. Every gesture goes
 * through moveTo, which runs frames afterwards so that the next lookup sees the new state.
 */
#include "GuiUser.h"

#include <cmath>

namespace test {

APGUI::GUI_Controller& GuiUser::gui() const {
    auto* controller = host.world.getAbility<APGUI::GUI_Controller>("GUI::Controller");
    if (!controller)
        throw std::runtime_error("the scene has no GUI");
    return *controller;
}

void GuiUser::moveTo(osg::Vec2f pixel) {
    const korvex::AvatarView& view = host.world.getActualAvatarView();
    if (user) {
        const auto hand = host.send("Wr#Ab|navigation::Sensors#SensorPosition", korvex::MessageInt{0});
        // The mouse moves only by relative steps, so the way is measured from where the hand shows
        // now: from (500, 300) to (620, 280) it is 120 right and 20 up.
        const osg::Vec2f way = pixel - pixelOf(std::get<korvex::MessageVec3>(hand.value()).value);
        user->moveBy(static_cast<int>(std::lround(way.x())), static_cast<int>(std::lround(way.y())));
    } else {
        host.hand(0, view.fromScreen(pixel, view.position.z()));
    }
    host.framesUnseen();
}

void GuiUser::pointAt(std::string_view name, osg::Vec2f within) {
    const std::optional<osg::Vec2f> pixel = gui().findOnScreen(name, within);
    if (!pixel)
        throw std::runtime_error("'" + std::string(name) + "' is not on the screen");
    moveTo(*pixel);
}

void GuiUser::click(std::string_view name, osg::Vec2f within) {
    pointAt(name, within);
    if (user) {
        user->click();
        return;
    }
    // Down and then up make one click; the frames come after both.
    for (const bool down : {true, false})
        host.send(gui().getPinAddress("Sensor_0_actionMain"), korvex::MessageBool{down});
    host.frames(2);
}

void GuiUser::choose(std::initializer_list<std::string_view> names) {
    // Each name is looked up only after the click before it, as that click may be what brings the
    // entry to the screen.
    for (const std::string_view name : names)
        click(name);
}

void GuiUser::drag(const std::vector<osg::Vec2f>& pixels) {
    moveTo(pixels.front());
    user->press();
    for (const osg::Vec2f& pixel : pixels)
        moveTo(pixel);
    user->release();
}

void GuiUser::chooseAt(osg::Vec2f pixel, std::initializer_list<std::string_view> names) {
    moveTo(pixel);
    user->click(3);
    choose(names);
}

osg::Vec2f GuiUser::pixelOf(const osg::Vec3f& point) const {
    return host.world.getActualAvatarView().toScreen(point).value();
}

} // namespace test
