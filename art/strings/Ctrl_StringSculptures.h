#pragma once

#include "core/Controller.h"
#include "strings/PatternsGeode.h"
#include "strings/SectorManager.h"

#include <map>

namespace APQUENVARA {

/// The controller of the string sculptures. Its objects are hoops. The strings between their sectors are not stored
/// but rebuilt whenever something that shapes them changes, and a simulation lets the whole swing and fall.
///
/// It sets up the plug-in's PhysXManager, SectorManager and HookList, and leaves them as new when it goes. Each of its
/// jobs has a source file: set-up, tools and the frame (Ctrl_StringSculptures.cpp), and Sculpture{Strings, Simulation,
/// Menu, File}.cpp.
class Ctrl_StringSculptures : public Controller, public korvexUtils::Observer {
public:
    Ctrl_StringSculptures();
    ~Ctrl_StringSculptures() override;

    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void postInitialize() override;
    void update() override;
    /// A tool has changed something; `data` is the PoA, if it was one.
    void notify(korvexUtils::Observable* source, void* data) override;

    /// A new hoop at the origin, in the colour for new hoops.
    Hoop& addHoop(osg::ref_ptr<HoopShape> shape);
    void removeAllPoAs() override;
    /// Rebuilds the strings.
    void updateScene();
    /// The two ends of each string, in art-area coordinates.
    loftmesh::Points getStrings() const { return patternsGeode->getVertexArray().asVector(); }

    /// The hoops become bodies, the strings ropes or springs, and the hooks pivots.
    void startSimulation();
    /// Puts every hoop back where it was at the start.
    void stopSimulation();

    void switchTools(int toolType) override;
    void setColour(const osg::Vec4f& colour) override { hoopColor = colour; }
    void switchGUIVisibility() override;
    /// The one for editing, or for the simulation while it runs.
    std::string getLayoutName() const override;
    void createMenuStructure(korvexUtils::Menu& parent) override;
    void guiItemClicked(const std::string& id) override;
    void guiSliderChanged(const std::string& id, float value) override;

    void load(const korvex::DOMNode* element, const std::vector<korvex::DOMNode*>& objects) override;
    void save(korvex::DOMNode* element) override;

private:
    /// The strings from one sector to the next: a range of `getStrings`.
    struct Web {
        const Hoop *from, *to;
        std::size_t firstEnd, endCount;
    };

    void turnOn() override;
    void activateTool() override;
    bool isPainting() const;

    std::vector<Hoop*> getHoops() const;
    void removeHoopIfDeleted(Hoop& hoop);
    void removeDeletedHooks();

    void setLineCount(double count);
    void setLineWidth(double width);

    void updatePoAs();
    void createJoints();
    /// Shows the layout for editing or for the simulation, if the technique is the current one and has the author.
    void activateMode() const;

    void addParametersMenu(korvexUtils::Menu& menu) const;

    osg::ref_ptr<PatternsGeode> patternsGeode = new PatternsGeode;
    std::vector<Web> webs;
    int lineCount = 40; ///< The number of string ends on each sector.
    int lineWidth = 1;
    bool patternClosed = false; ///< The last sector is joined to the first.
    osg::Vec4f hoopColor{0, 1, 0, 1};
    std::map<Hoop*, Pose> poaStates; ///< Where each hoop goes when the simulation stops.
    SliderFilter sliderFilter;
};

} // namespace APQUENVARA
