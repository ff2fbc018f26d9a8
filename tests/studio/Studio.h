#pragma once

#include "TestHost.h"
#include "core/QVEnvironment.h"

namespace test {

/// The art studio without a window, worked through the environment's pins. The tests and benchmarks of every technique
/// build on it.
class Studio : public TestHost {
public:
    /// The environment's sender string.
    static inline const std::string address = "EO|6062101#Ab|Quenvara::QVEnvironment";
    static inline const std::string userData = "data/Quenvara/UserData/";

    /// Runs the scene to its first frame, and switches to the technique if one is named ("Ctrl_Attractor").
    explicit Studio(const std::string& controllerName = {}, const std::filesystem::path& scene = "data/scenes/art.xml");

    static APQUENVARA::QVEnvironment& environment() { return *APQUENVARA::QVEnvironment::instance; }
    static korvex::EnvironmentObject& artArea() { return *environment().getOwner(); }
    /// The current technique's controller, and its objects.
    template <class Kind = APQUENVARA::Controller>
    static Kind& controller() {
        return dynamic_cast<Kind&>(*environment().getCurrentController());
    }
    static const APQUENVARA::Controller::PoAList& objects() { return controller().getPoAs(); }
    template <class Kind = APQUENVARA::PoA>
    static Kind& object(std::size_t index = 0) {
        return dynamic_cast<Kind&>(*objects().at(index));
    }

    /// Sends to one of the environment's pins.
    void sendTo(const std::string& pin, const korvex::KorvexMessage& message) { send(address + '#' + pin, message); }
    /// A click, or with "name;value" a slider move: of the menu that was opened last, else of a panel.
    void click(const std::string& text) { sendTo("GUIItemClicked", korvex::MessageString{text}); }
    /// The same for the current tool's menu.
    void clickTool(const std::string& text);

    /// The menu of the object pointed at, else the main menu. It counts as open until the next click.
    osg::ref_ptr<korvexUtils::MenuRoot> openMenu() { return requestMenu(address); }
    osg::ref_ptr<korvexUtils::MenuRoot> openToolMenu();

    /// Puts both hands at the point, in world coordinates, and runs a frame.
    void moveTo(const osg::Vec3f& point, const osg::Quat& orientation = {});
    /// The main button.
    void press() { sendTo("Sensor_0_actionMain", korvex::MessageBool{true}); }
    void release() { sendTo("Sensor_0_actionMain", korvex::MessageBool{false}); }
    /// Presses at the first point, visits each for a frame, and releases.
    void drag(const std::vector<osg::Vec3f>& path);

    /// Runs frames until every attractor's cloud is finished and shown.
    void finishClouds();

    /// Saves under the quick-save name, and gives the file's text.
    std::string save();
    /// Loads the art work with that text, and runs a frame.
    void load(const std::string& text);

private:
    osg::ref_ptr<korvexUtils::MenuRoot> requestMenu(const std::string& receiver);

    std::map<std::string, std::vector<std::string>*> menuTexts; ///< By receiver.
};

/// The entry of that name, at any depth; or null.
const korvexUtils::MenuBase* findEntry(const korvexUtils::Menu& menu, const std::string& name);
/// The tree's names on one line, as in "dummy View(Wireframe Size;0.5)".
std::string outline(const korvexUtils::Menu& menu);

} // namespace test
