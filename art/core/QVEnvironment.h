#pragma once

#include "core/Controller.h"

#include <array>

namespace APQUENVARA {

/// The root of the plug-in: the ability of the art area, the scene object under which the art work hangs. It creates
/// the controllers, knows the current technique, follows the hands, offers the main menu, and saves and loads the work.
///
/// Each of its jobs has a source file: start-up (QVEnvironment.cpp), and Environment{Frame, Selection, Area, Pins,
/// Menu, Commands, Files}.cpp.
class QVEnvironment : public korvex::Ability {
public:
    /// The environment that exists now, or null.
    static QVEnvironment* instance;

    QVEnvironment();
    ~QVEnvironment() override;

    /// Fails for an ability without an owner. Without a controller it stops the world with a non-zero status.
    bool initialize(korvex::DOMNode* parameters) override;
    void preInitialize() override;
    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    korvex::DOMNode* saveXMLParameters(korvex::DOMDocument* document) override;
    void update() override;

    /// Makes the technique of that controller type the current one.
    void SwitchContext(int type);
    Controller* getCurrentController() const { return currentController; }
    /// Null, after an error line, when the scene has no such controller.
    Controller* getControllerByType(int type) const;

    /// The seconds spent on this art work, those before it was loaded included.
    double getArtTime() const;
    /// The part of them that came from a file.
    double getLoadedArtTime() const { return loadedArtTime; }

    /// The first hand in the art area's coordinates, and the second in the world's.
    const Pose& getSensor0Local() const { return sensor0Local; }
    const Pose& getSensor1() const { return sensor1; }

    /// Whether what the first hand points at is highlighted.
    void setSensor0SelectionOn(bool on);
    /// Whether the art area turns by itself. Keeps the panel's switch in step.
    void setAutoRotation(bool on);
    /// Whether the audience's layout is up, in place of the technique's own.
    bool isAudienceMode() const { return audienceMode; }

    /// Removes every object of every technique, resets the art area and the art time, and leaves the technique off.
    void clearArtwork();
    /// A failure is logged, and leaves an older file of that name as it was.
    void saveArtwork(const std::string& directory, const std::string& fileName);
    /// A file that is refused is reported, and leaves the art work as it was.
    void loadArtwork(const std::string& path);

private:
    struct InputPins;

    /// What one hand points at.
    struct Selection {
        bool enabled = false;
        korvex::ObjectID lastId = 0;
        osg::ref_ptr<PoA> object{};
    };
    enum class OpenMenu { None, Environment, Object };
    enum class RenderingMethod { Filled, WireFrame, FilledWithOverlay };

    // Start-up
    bool addController(const std::string& name, korvex::DOMNode* parameters);
    Controller* findLastController(int type) const;
    /// Also ends the audience mode.
    void switchOnCurrentController();

    // Frame
    void autoSave();
    void finishStartUp();
    void restartArtTime();

    // Selection
    void updateSelections();
    korvex::ObjectID checkSelectedObject(int pointer);
    void selectObject(Selection& selection, korvex::ObjectID id);
    void dropSelection(Selection& selection);
    PoA* getMenuObject() const;

    // Art area
    void resetQVArea();
    void setGrabbing(bool on);
    void followSensor1();
    void setScaleDirection(int direction);
    void scaleArea();
    void rotateArea(double seconds);
    void switchRenderingMethod();

    // Pins
    void createInputPins();
    void onRequestSensor0ActionMain(bool pressed);
    void onRequestSensor1ActionMain(bool pressed);
    void onRequestResetQVArea(bool pressed);
    void onMessageColour(const osg::Vec4f& colour);
    bool isButtonHeld() const { return toolButtonHeld || grabbing; }
    static void setGUIEnabled(bool on);

    // Main menu
    void createMenuAbilities();
    std::string createMenuStructure();
    void addSceneMenu(korvexUtils::Menu& menu) const;
    void addViewMenu(korvexUtils::Menu& menu) const;
    std::string getAutorotationString() const;
    std::string getRenderingMethodString() const;
    std::string getModeString() const;

    // Commands
    void onMessageGUIItemClicked(const std::string& click);
    void routeSliderChange(const std::string& name, float value);
    void processMenuCommand(const std::string& id);
    bool runPlainCommand(const std::string& id);
    bool runCommandWithArgument(const std::string& id);
    void newScene(int type);
    void switchMode();
    /// Hides the panels, or shows them again.
    void switchGUIVisibility();

    // Files
    void onMessageQuickLoad(int which);
    void loadControllers(const korvex::DOMNode* contexts);
    void importScene(const std::string& path);
    void loadTemplate(const std::string& path);
    void exportArtwork(const std::string& extension);

    std::vector<Controller*> controllers; ///< The host owns them.
    Controller* currentController = nullptr;

    korvex::EnvironmentObject* artArea = nullptr;
    AreaPose area; ///< The art area's pose at rest. While it is grabbed or scaled, the object's own runs ahead of this.
    double scaleStep = 0;
    int scaleDirection = 0;
    bool grabbing = false;
    Pose grabStart;
    bool autoRotation = false;
    double autoRotationSpeed = 0; ///< In radians a second.
    RenderingMethod renderingMethod = RenderingMethod::Filled;
    osg::ref_ptr<osg::Group> wireframeOverlay;
    bool audienceMode = false;

    Pose sensor0Local{{}, osg::Quat(0, 0, 1, 0)};
    Pose sensor1;
    bool toolButtonHeld = false;
    std::array<Selection, 2> selections{{{.enabled = false}, {.enabled = true}}};
    OpenMenu openMenu = OpenMenu::None; ///< From the building of a menu to the next click.
    korvex::ObjectID iconObjectId = 0;

    bool firstFrame = true;
    korvex::Tick startTick = 0;
    korvex::Tick lastTick = 0;
    korvex::Tick artTimeStartTick = 0;
    double loadedArtTime = 0;
    int autoSavePeriod = 0; ///< In seconds; 0 or less for never.
    int lastAutoSaveSecond = 0;

    std::shared_ptr<InputPins> inputPins;
    korvex::OutputPin<korvex::MessageString> menuStructurePin{*this, "MenuStructure"};
    korvex::OutputPin<korvex::MessageString> switchLayoutPin{*this, "SwitchLayout"};
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageObjectID> selectedObjectPin{*this, "SelectedObjectID"};
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageBool> recomputeSelectionsPin{
        *this, "RecomputeObjectSelections"};
};

} // namespace APQUENVARA
