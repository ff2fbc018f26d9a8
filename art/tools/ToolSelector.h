#pragma once

#include "strings/SectorDrag.h"
#include "strings/SectorManager.h"
#include "tools/SculptureTool.h"

namespace APQUENVARA {

/// Drags a new sector along the hoop that was pressed on; its menu (ToolSelectorMenu.cpp) edits the sector under the
/// hand. It tells its observers of each change, without an object.
class ToolSelector : public SculptureTool {
public:
    ToolSelector();

    void activate() override;
    void update() override;
    void deactivate() override;

private:
    /// The hoop's point that is nearest to the hand, as a fraction of its outline.
    std::optional<double> getNearestPlace(Hoop& hoop, const AreaPose& area);
    /// Shows a change of the sector, on its hoop and in the strings.
    void sectorChanged(const loftmesh::Sector* sector);

    void selectSectorUnderHand();
    void fillMenu(korvexUtils::Menu& menu) override;
    void guiItemClicked(const std::string& id) override;
    void menuSliderChanged(const std::string& id, float value) override;
    void changeOrder(const std::string& id);
    /// The menu's sector's index; while it has none, one that names no entry.
    std::size_t getMenuIndex() const;

    SectorManager& sectorManager = SectorManager::getInstance();
    osg::ref_ptr<loftmesh::Sector> menuSector; ///< What the menu was last built for; it may have left the list since.
    osg::ref_ptr<loftmesh::Sector> currentSector; ///< What this press has made.
    std::optional<SectorDrag> drag;
    AreaPose areaAtPress;
};

} // namespace APQUENVARA
