/*
 * Plays a restless user: thousands of weighted random actions drive one studio, and after each the
 * test asserts that the controller is still turned on and that no "programmers error" was
 * reported. The actions move the hand, send messages to pins or click entries, and they build on
 * each other through the shared hand position, turn and button state. Panel entries are read once
 * from the layout files, whereas menus are opened in the running studio whenever they are used.
 * Some actions call act() again halfway through, so that a key can be down or a menu half used
 * while something quite different happens.
 */
#include "Abuse.h"

#include <gui/Controller.h>
#include <korvex/ReaderWriter.h>

#include <gtest/gtest.h>

using namespace korvex;
using korvexUtils::Menu;
using korvexUtils::MenuSlider;

namespace {

/// Does whatever a user can do, in any order, and some things that only a faulty device can.
class Monkey : public test::Studio {
public:
    Monkey() { readLayouts(); }

    void act() {
        // Each action is listed with how often it is wanted.
        static const std::vector<std::pair<std::size_t, void (Monkey::*)()>> actions{
            {300, &Monkey::moveALittle}, {100, &Monkey::pointAtSomething},
            {30, &Monkey::jump},         {140, &Monkey::useMainButton},
            {130, &Monkey::useMenu},     {50, &Monkey::useToolMenu},
            {90, &Monkey::usePanel},     {40, &Monkey::useGuiByHand},
            {70, &Monkey::useKey},       {12, &Monkey::switchTechnique},
            {5, &Monkey::useFile},       {33, &Monkey::letTimePass}};
        // The weights add up to 1000, the bound of the roll, so one action is always found; a
        // changed weight needs another to make up for it. A roll of 420 loses 300, then 100, and
        // the 20 left is below the 30 of jump.
        std::size_t roll = dice.below(1000);
        for (const auto& [weight, action] : actions) {
            if (roll < weight)
                return (this->*action)();
            roll -= weight;
        }
    }

private:
    using Entry = osg::ref_ptr<const korvexUtils::MenuBase>;

    // Turns icons into plain items and sliders into menu sliders, so that choose() can treat a
    // panel just like a menu. The callbacks stay empty because only names and ranges are read from
    // these entries.
    void readLayouts() {
        for (const auto& file : std::filesystem::directory_iterator("data/Quenvara/Layouts")) {
            const XmlDocument layout = XmlDocument::parseFile(file.path());
            const auto attribute = [](const DOMNode* element, const char* name, const char* otherwise) {
                return ReaderWriter::getAttribute(element, name).value_or(otherwise);
            };
            // Files that give the same name add to one list, and a layout without a name goes
            // under the empty one.
            auto& entries = panels[attribute(layout.root(), "Name", "")];
            for (const DOMNode* icon : ReaderWriter::descendantElements(layout.root(), "Icon"))
                entries.emplace_back(new korvexUtils::MenuItem(attribute(icon, "Name", ""), "", {}));
            // A slider without limits runs from 0 to 1. A limit that is no number makes std::stod
            // throw.
            for (const DOMNode* slider : ReaderWriter::descendantElements(layout.root(), "Slider"))
                entries.emplace_back(new MenuSlider(attribute(slider, "Name", ""), "",
                                                    std::stod(attribute(slider, "Min", "0")),
                                                    std::stod(attribute(slider, "Max", "1")), 0, false, {}));
        }
    }

    // The braces fix the order of the draws, x before y before z, which a call with three
    // arguments would not.
    osg::Vec3f anyVector(float reach) {
        return {dice.between(-reach, reach), dice.between(-reach, reach), dice.between(-reach, reach)};
    }

    // The pull of 2 % towards the origin keeps the walk from drifting off. At 60 along an axis it
    // equals the largest step of 1.2, so these steps alone never lead from inside that range to
    // beyond it.
    void moveALittle() { moveTo(place += anyVector(1.2F) - place * 0.02F, turn); }

    void pointAtSomething() {
        if (!objects().empty())
            if (const osg::BoundingSphere bound = dice.pick(objects())->getBound(); bound.valid()) {
                // Hoops and curved strokes have nothing in their middle, so search until something is hit.
                for (int tries = 0; tries < 20; ++tries) {
                    // The bound is in the coordinates of the art area, the hand in those of the
                    // world, hence the matrix. If all 20 tries miss, the last place is kept.
                    place = (bound.center() + anyVector(bound.radius() * 0.7F)) * artArea().getMatrix();
                    if (world.getScenePtr()->pick(world.getActualAvatarView().position, place) != 0)
                        break;
                }
            }
        // Written as a negation so that NaN, for which each comparison is false, is also put back
        // to the origin.
        if (!(place.length() < 100))
            place = {};
        moveTo(place, turn);
    }

    void jump() {
        turn = osg::Quat(dice.between(-3, 3), anyVector(1));
        // The absurd places and turns are sent but not stored in place or turn. Otherwise one NaN
        // would stay in every later sum of moveALittle().
        if (dice.oneIn(10))
            moveTo(anyVector(1) * dice.pick(std::array{0.0F, 1e4F, 1e30F, INFINITY, NAN}),
                   turn * dice.pick(std::array{0.0, 1.0, 5.0, std::nan("")}));
        else
            moveTo(place = anyVector(7), turn);
    }

    void useMainButton() {
        // One time in 20 the same state is sent again, a second press without a release or the
        // reverse.
        held = dice.oneIn(20) ? held : !held;
        sendTo("Sensor_0_actionMain", MessageBool{held});
    }

    /// Walks down the tree at random, and gives the text that its last entry sends.
    std::string choose(const std::vector<Entry>& entries) {
        // Also met when a layout has no entries, or when none was read for it.
        if (entries.empty())
            return "dummy";
        const Entry entry = dice.pick(entries);
        // Submenus are entered until a leaf is reached; only their leaves give a text.
        if (const auto* submenu = dynamic_cast<const Menu*>(entry.get()))
            return choose(*submenu);
        const auto* slider = dynamic_cast<const MenuSlider*>(entry.get());
        if (!slider)
            return entry->name;
        // The draw reaches beyond both ends and is clamped, so the exact minimum and maximum come
        // up often: with an even spread, 0.2 of 1.4, or one in seven, for each.
        const float share = std::clamp(dice.between(-0.2F, 1.2F), 0.0F, 1.0F);
        return entry->name + ';' + toText(std::lerp(slider->minimum, slider->maximum, share));
    }

    // Copies the children into counted pointers, which keep them alive while one is chosen.
    std::string choose(const Menu& menu) { return choose({menu.getChildren().begin(), menu.getChildren().end()}); }

    /// Left alone, these would sweep the work away before much has been done to it.
    bool isTooOften(const std::string& text) {
        return (text.find('@') != text.npos || text.starts_with("Export") || text.starts_with("Scene_")) &&
               !dice.oneIn(10);
    }

    // A text with a semicolon sets a slider, after which the user goes on in the same menu; the
    // first other choice ends the loop. The choice itself is tested, not the "dummy" that may be
    // clicked in its place.
    void useMenu() {
        const auto menu = openMenu();
        std::string text;
        do {
            // The nested action may close this menu or delete what it belongs to. The choices
            // still come from the structure fetched before, so outdated entries get clicked too.
            if (dice.oneIn(20))
                act();
            text = choose(*menu);
            click(isTooOften(text) ? "dummy" : text);
        } while (text.find(';') != text.npos);
    }

    void useToolMenu() {
        const APQUENVARA::QVTool* tool = controller().getCurrentTool();
        // There may be no current tool, and not every tool has a menu, so both are checked before
        // one is opened.
        if (tool && tool->findInputPin("CreateMenuStructure"))
            if (const auto menu = openToolMenu())
                for (int count = 0; count < 3; ++count)
                    clickTool(choose(*menu));
    }

    void usePanel() {
        const std::string layout = world.getAbility<APGUI::GUI_Controller>("GUI::Controller")->getLayoutString();
        // One time in eight the entry comes from a random panel instead of the one on show, so
        // that clicks arrive which the present context does not expect.
        const std::string text = choose(dice.oneIn(8) ? dice.pick(panels).second : panels[layout]);
        if (!isTooOften(text))
            click(text);
    }

    void useGuiByHand() {
        const std::string gui = "Wr#Ab|GUI::Controller#";
        const AvatarView& view = world.getActualAvatarView();
        send(gui + dice.pick(std::array{"ShowMainMenu", "ShowToolMenu", "CloseMenu"}), MessageBool{true});
        // A place that cannot be projected gives no pixel; the search then starts from pixel (0,
        // 0).
        const osg::Vec2f pixel = view.toScreen(place).value_or(osg::Vec2f());
        // The button goes down at one pixel and up at another, so this is a short drag as often as
        // a click.
        for (const bool down : {true, false}) {
            moveTo(view.fromScreen(pixel + osg::Vec2f(dice.between(-100, 200), dice.between(-100, 200)), 24));
            send(gui + "Sensor_0_actionMain", MessageBool{down});
        }
        // One time in ten no closing message follows, and later actions must cope with what is
        // left open.
        if (!dice.oneIn(10))
            send(gui + "CloseMenu", MessageBool{true});
    }

    void useKey() {
        // SwitchTool stands here three times to be drawn three times as often as any other key.
        const std::string pin = dice.pick(std::array{
            "SwitchTool", "SwitchTool", "SwitchTool", "Sensor_1_actionMain", "ResetQVArea", "ScaleQVAreaIncrease",
            "ScaleQVAreaDecrease", "SwitchRenderingMethod", "Autorotation", "DebugPurposeKey", "SwitchGUIVisibility"});
        sendTo(pin, MessageBool{true});
        // Another action, perhaps a second key, happens while this one is still down.
        if (dice.oneIn(3))
            act();
        sendTo(pin, MessageBool{false});
        // Shifts components from between -0.5 and 0.5 to between 0 and 1, with full alpha.
        if (dice.oneIn(5))
            sendTo("Colour", MessageVec4{{anyVector(0.5F) + osg::Vec3f(0.5F, 0.5F, 0.5F), 1}});
    }

    void switchTechnique() { click("switchContext@" + dice.pick(abuse::techniques)); }

    void useFile() {
        if (dice.oneIn(3))
            save();
        else
            sendTo("QuickLoad", MessageInt{dice.pick(std::array{1, 1, 1, 101, 102, 103, 104})});
    }

    void letTimePass() {
        // Lets the clock leap by up to a minute without a frame in between, as after a long stall.
        if (dice.oneIn(20))
            Timer::instance()->step(dice.between(0, 60));
        frames(static_cast<int>(dice.below(8)));
    }

    abuse::Dice dice;
    std::map<std::string, std::vector<Entry>> panels; ///< By layout.
    // The last reasonable position of the hand, from which the next small step starts.
    osg::Vec3f place;
    osg::Quat turn;
    bool held = false;
};

} // namespace

TEST(RandomUse, NeverBreaksTheStudio) {
    abuse::Quiet quiet;
    Monkey monkey;
    // The first failed assertion ends the test, since later actions on a broken studio would tell
    // nothing; the message says how many actions went before.
    for (int done = 0, wanted = abuse::rounds(3000); done < wanted; ++done) {
        monkey.act();
        ASSERT_TRUE(Monkey::controller().isTurnedOn()) << "after action " << done;
        ASSERT_EQ(quiet.takeErrors().find("programmers error"), std::string::npos) << "after action " << done;
    }
}
