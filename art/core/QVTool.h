#pragma once

#include "core/AreaPose.h"
#include "core/Names.h"
#include "core/PoA.h"

#include <korvex/Pins.h>
#include <korvexUtils/Observer.h>

namespace APQUENVARA {

/// What tells one kind of tool from another before it does anything.
struct ToolKind {
    std::string name;
    int type;
    std::string cursorModel;                       ///< A file in data/Quenvara/Models/Cursors/.
    std::vector<std::string> withoutEnvironment{}; ///< The error lines for a tool that is made with no environment.
};

/// The base of the hand tools. The host owns a tool; its controller calls `initialize` once, turns it on and off as it
/// becomes and stops being the current tool, and activates it while the main button is held.
///
/// A tool learns where the hand is and what it points at only through its request pins. It tells its observers of the
/// objects that it changes.
class QVTool : public korvex::Ability, public korvexUtils::Observable, public osg::Referenced {
public:
    ~QVTool() override = default;

    int getType() const { return type; }
    bool isActive() const { return active; }
    void setEditedObject(osg::ref_ptr<PoA> object) { editedObject = std::move(object); }

    /// Takes the owner as the base object and, for the first sensor, makes the cursor.
    bool initialize(korvex::DOMNode* parameters) override;

    /// The main button was pressed.
    virtual void activate() = 0;
    /// The main button was released. The base ends the hold, if there is one.
    virtual void deactivate();
    /// The base shows the cursor, and names the tool to the GUI. A tool may be turned on or off twice in a row.
    virtual void turnOn();
    /// The base hides the cursor.
    virtual void turnOff();

protected:
    explicit QVTool(const ToolKind& kind);

    /// Makes a hidden cursor that cannot be pointed at, and hangs it under `parent` if there is one.
    void createCursor(korvex::EnvironmentObject* parent, const std::string& modelPath);

    /// The hand's pose in world coordinates. Without a reply, prints `errorLine` and gives nothing.
    std::optional<korvex::MessageSensorTransformation> requestHand(const std::string& errorLine);
    /// The same, but the pose of another sensor counts as no reply.
    std::optional<korvex::MessageSensorTransformation> requestOwnHand(const std::string& errorLine);
    /// What the hand points at; 0 for nothing, and, after `errorLine` if there is one, when nobody answers.
    korvex::ObjectID requestSelectedId(const std::string& errorLine = {});
    /// The scene's object with that id. Null for the id 0, and, after `errorLine`, for an id that names no object.
    static korvex::EnvironmentObject* findObject(korvex::ObjectID id, const std::string& errorLine);
    /// The art area's present pose; keep it to convert a whole action alike.
    AreaPose getAreaPose() const { return AreaPose::of(*baseObject); }

    /// Makes the tool active and has `update` called once a frame, until the release.
    void beginHold();
    /// For a tool that works all the while it is current: whether `update` is called once a frame.
    void setScheduled(bool scheduled);
    /// Whether the environment highlights what the first hand points at.
    void setPointingHighlight(bool on);

    QVEnvironment* environment;                      ///< Null for a tool made without one.
    korvex::EnvironmentObject* baseObject = nullptr; ///< The art area.
    int sensorIndex = 0;
    bool active = false;
    osg::ref_ptr<PoA> editedObject;
    osg::ref_ptr<korvex::EnvironmentObject> cursor;

private:
    int type;
    std::string cursorModel;
    bool holding = false;
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageSensorTransformation> sensorTransformationPin{
        *this, "SensorTransformation"};
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageObjectID> selectedObjectPin{*this, "SelectedObjectID"};
};

/// Has the host make one of the plug-in's tools, not yet initialised. Null for a name that is no tool's.
QVTool* createTool(const std::string& toolName, korvex::EnvironmentObject* owner);

} // namespace APQUENVARA
