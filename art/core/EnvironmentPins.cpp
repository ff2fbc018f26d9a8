/*
 * Connects named input pins to the environment, so that an incoming message becomes a call on it.
 * createInputPins binds each name to a short handler, and the InputPins helpers sift values on the
 * way, letting through only finite numbers or only true where asked. Sensor messages update stored
 * poses, while button messages start and end actions and hold the GUI off in between. The handlers
 * capture the environment by bare pointer, so the pins must not be called after it is gone.
 */
#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"

#include <gui/Controller.h>
#include <korvex/Finite.h>

namespace APQUENVARA {

namespace {

constexpr double autoRotationSpeedStep = 0.05;

} // namespace

/// The pins are many and their handlers short, so they are listed in createInputPins rather than declared one by one.
struct QVEnvironment::InputPins {
    QVEnvironment& owner;
    std::vector<std::shared_ptr<korvex::InputPinBase>> pins{};

    // Value has to be written out at the call, since it cannot be deduced from a lambda. The
    // handler is copied into the pin and so outlives this call.
    template <class Value>
    void onValue(const char* name, std::function<void(const Value&)> handler) {
        using Message = korvex::ValueMessage<Value>;
        pins.push_back(std::make_shared<korvex::InputPin<Message>>(
            owner, name, [handler](const Message& message) { handler(message.getValue()); }));
    }

    /// A tracker's garbage must not reach the art area's pose.
    template <class Value>
    void onFinite(const char* name, std::function<void(const Value&)> handler) {
        // A value that fails the test is dropped without a message, and the last good one stays in
        // force.
        onValue<Value>(name, [handler](const Value& value) {
            if (korvex::isFinite(value))
                handler(value);
        });
    }

    // For keys that send true and then false: the action runs once, on the true.
    void onTrue(const char* name, std::function<void()> action) {
        onValue<bool>(name, [action](bool value) {
            if (value)
                action();
        });
    }

    /// The environment never takes a button away from other receivers.
    void onButton(const char* name, std::function<void(bool)> handler) {
        using korvex::MessageBool;
        pins.push_back(std::make_shared<korvex::RequestInputPin<MessageBool, MessageBool>>(
            owner, name, [handler](const MessageBool& pressed) {
                // The handler sees presses and releases alike, and has to tell them apart itself.
                handler(pressed.getValue());
                return MessageBool{false};
            }));
    }
};

void QVEnvironment::createInputPins() {
    inputPins = std::make_shared<InputPins>(*this);
    InputPins& pins = *inputPins;

    // Sensor 0 is kept in the art area's own coordinates, so that its pose fits the artwork
    // however the area stands. Sensor 1 is kept as it arrives, because it is what moves the area.
    pins.onFinite<osg::Vec3f>("Sensor_0_position",
                              [this](auto& value) { sensor0Local.position = area.toLocal(value); });
    pins.onFinite<osg::Quat>("Sensor_0_orientation",
                             [this](auto& value) { sensor0Local.orientation = area.toLocal(value); });
    // Position and orientation arrive separately, so each one moves the area with the latest value
    // of the other. Outside a grab followSensor1 does nothing.
    pins.onFinite<osg::Vec3f>("Sensor_1_position", [this](auto& value) {
        sensor1.position = value;
        followSensor1();
    });
    pins.onFinite<osg::Quat>("Sensor_1_orientation", [this](auto& value) {
        sensor1.orientation = value;
        followSensor1();
    });

    pins.onButton("Sensor_0_actionMain", [this](bool pressed) { onRequestSensor0ActionMain(pressed); });
    pins.onButton("Sensor_1_actionMain", [this](bool pressed) { onRequestSensor1ActionMain(pressed); });
    pins.onButton("ResetQVArea", [this](bool pressed) { onRequestResetQVArea(pressed); });
    // The press only sets a direction, and update scales by it in each frame. The release sends 0,
    // on which setScaleDirection takes the pose reached as the new one at rest.
    pins.onButton("ScaleQVAreaIncrease", [this](bool pressed) { setScaleDirection(pressed ? 1 : 0); });
    pins.onButton("ScaleQVAreaDecrease", [this](bool pressed) { setScaleDirection(pressed ? -1 : 0); });

    pins.onTrue("Autorotation", [this] { setAutoRotation(!autoRotation); });
    // The speed has no limits and may pass through zero: from 0.05, two steps of -1 give -0.05,
    // which turns the area the other way.
    pins.onValue<int>("ChangeAutoRotationSpeed", [this](int step) {
        if (step == 1 || step == -1)
            autoRotationSpeed += step * autoRotationSpeedStep;
    });
    pins.onTrue("SwitchRenderingMethod", [this] { switchRenderingMethod(); });
    pins.onValue<osg::Quat>("Rotation",
                            [](auto&) { printError("QVEnvironment::onMessageRotation", "Not implemented, yet."); });

    // currentController is looked up when the message comes, so these pins follow a change of
    // technique without being bound again.
    pins.onTrue("SwitchTool", [this] { currentController->switchTools(currentController->getNextToolType()); });
    pins.onTrue("DebugPurposeKey", [this] { currentController->debugAction(); });
    pins.onTrue("SwitchGUIVisibility", [this] { switchGUIVisibility(); });
    pins.onFinite<osg::Vec4f>("Colour", [this](auto& colour) { onMessageColour(colour); });

    pins.onValue<int>("QuickLoad", [this](int which) { onMessageQuickLoad(which); });
    pins.onTrue("QuickSave", [this] { saveArtwork(userDataFolder, quickSaveName); });
    pins.onValue<bool>("Import", [this](bool) { importScene(userDataFolder + "modeller_scene_01.xml"); });

    for (const char* name : {"GUIItemClicked", "MenuItemClicked"})
        pins.onValue<std::string>(name, [this](auto& click) { onMessageGUIItemClicked(click); });
    // The number is not used. The answer leaves through menuStructurePin as a message of its own.
    pins.onValue<int>("CreateMenuStructure", [this](int) { menuStructurePin.send({createMenuStructure()}); });
    pins.onValue<bool>("HidingMenu", [](bool) {});
    // The id kept here is the one whose icon setAutoRotation updates; at 0 it leaves the icon out.
    pins.onValue<korvex::ObjectID>("ExternalDeactivation", [this](korvex::ObjectID id) { iconObjectId = id; });
}

void QVEnvironment::onRequestSensor0ActionMain(bool pressed) {
    toolButtonHeld = pressed;
    if (pressed) {
        // The GUI goes off before the action begins and comes back only after it has ended, and
        // then only if isButtonHeld reports no button down.
        setGUIEnabled(false);
        currentController->beginAction();
    } else {
        currentController->endAction();
        setGUIEnabled(!isButtonHeld());
    }
}

void QVEnvironment::onRequestSensor1ActionMain(bool pressed) {
    // The grab changes first, so that isButtonHeld is asked about the new state.
    setGrabbing(pressed);
    setGUIEnabled(!isButtonHeld());
}

void QVEnvironment::onRequestResetQVArea(bool pressed) {
    printLine("APQUENVARA::QVEnvironment::onRequestResetQVArea");
    // The reset happens on release; a press only prints the line above.
    if (pressed)
        return;
    printLine("reseting...");
    resetQVArea();
}

void QVEnvironment::onMessageColour(const osg::Vec4f& colour) {
    // A colour that the controller refuses with a runtime_error ends as an error line and does not
    // leave the pin's handler.
    try {
        currentController->setColour(colour);
    } catch (const std::runtime_error& error) {
        printError("QVEnvironment::onMessageColour", error.what());
    }
}

void QVEnvironment::setGUIEnabled(bool on) {
    if (APGUI::GUI_Controller* gui = Utils::requireGUIController())
        gui->enableGUI(on);
}

} // namespace APQUENVARA
