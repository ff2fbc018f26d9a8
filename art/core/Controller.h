#pragma once

#include "core/QVTool.h"

namespace APQUENVARA {

/// The base of the six techniques' controllers. A controller holds the objects of its technique, keeps its tools and
/// knows the current one, and answers the environment. The host owns it; its `update` runs every frame, whether or not
/// its technique is the current one.
///
/// The base sees to it that only the current technique has a tool on, and that the tool which took a press also gets
/// the release, before anything changes under it.
class Controller : public korvex::Ability, public osg::Referenced {
public:
    using PoAList = std::vector<osg::ref_ptr<PoA>>;

    ~Controller() override = default;

    /// The type of the controller class with that name; -1, after an error line, for any other name.
    static int getTypeByName(const std::string& name);

    int getType() const;
    const char* getCaption() const;
    /// The name of the element that holds one of its objects in an art-work file.
    const char* getPoAElementName() const;
    const PoAList& getPoAs() const { return poas; }
    QVTool* getCurrentTool() const { return currentTool; }
    bool isTurnedOn() const { return turnedOn; }

    /// Keeps the environment, then runs preInitialize, loadXMLParameters and postInitialize.
    virtual void initializeController(QVEnvironment* creator, korvex::DOMNode* parameters);
    /// Takes the owner, and registers with the scheduler. An override calls it first.
    void postInitialize() override;
    /// Removes the objects that are marked for it.
    void update() override;

    /// The technique becomes the current one, perhaps once more; or stops being it, if it was.
    void switchOn();
    void switchOff();
    /// The main button goes down or up. A second press, or a release without a press, does nothing.
    void beginAction();
    void endAction();

    /// The base removes every object.
    virtual void removeAllPoAs();
    /// Adds the technique's entries to the main menu.
    virtual void createMenuStructure(korvexUtils::Menu& menu) = 0;
    /// A click that the environment has no command for.
    virtual void guiItemClicked(const std::string& id) = 0;
    virtual void guiSliderChanged(const std::string& /*id*/, float /*value*/) {}
    virtual void debugAction() {}
    /// The base throws std::runtime_error: not every technique has a colour.
    virtual void setColour(const osg::Vec4f& colour);
    virtual void switchGUIVisibility() = 0;

    /// `element` is the controller's own in an art-work file, and `objects` are the object elements inside it.
    virtual void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) = 0;
    virtual void save(korvex::DOMNode* element) = 0;

    /// The GUI layout that the technique's author works with: the one that turning the technique on shows.
    virtual std::string getLayoutName() const = 0;

    /// The type of the tool behind the current one in the list, which wraps around.
    virtual int getNextToolType() const;
    /// Makes the list's first tool of that type the current one.
    virtual void switchTools(int toolType);

protected:
    /// The type settles the ability's name, the caption and the objects' element name.
    explicit Controller(int type);

    /// What switchOn and switchOff do. The base turns the current tool on or off.
    virtual void turnOn() { turnOnTool(); }
    virtual void turnOff() { turnOffTool(); }
    /// What beginAction and endAction do. The base activates or deactivates the current tool.
    virtual void activateTool();
    virtual void deactivateTool();
    /// Both do nothing without a current tool.
    virtual void turnOnTool();
    virtual void turnOffTool();

    /// Has the host make the tool, and appends it to the list. The first one becomes the current tool.
    QVTool* addTool(const std::string& toolName);
    void initializeTools();
    /// Ends the running action, and, while the technique is on, turns the old tool off and the new one on.
    void setCurrentTool(QVTool* tool);

    /// Hangs the object under the art area and appends it to the list.
    template <class Kind>
    Kind* addPoA(Kind* object) {
        poas.emplace_back(object);
        owner->addEOChild(object);
        return object;
    }
    /// Takes the object out of the scheduler, the scene and the list.
    void removePoA(PoA* object);
    void removeAll();
    /// Appends "PoAs" to `element`, and in it one element for each object, which the object fills in.
    void savePoAs(korvex::DOMNode* element) const;

    korvex::EnvironmentObject* owner = nullptr; ///< The art area.
    QVEnvironment* environment = nullptr;
    PoAList poas;
    std::vector<QVTool*> tools; ///< The host owns them, and destroys them before the controller.
    QVTool* currentTool = nullptr;

private:
    int type;
    bool turnedOn = false;
    bool acting = false;
};

} // namespace APQUENVARA
