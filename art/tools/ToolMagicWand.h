#pragma once

#include "attractors/Attractor.h"
#include "core/MenuTool.h"

namespace APQUENVARA {

class Controller;

/// Shapes the attractor pointed at while the main button is held. The world's x, y and z stand for its first three
/// parameters; only that of the axis along which the hand has moved most since the press differs from its value then.
class ToolMagicWand : public MenuTool {
public:
    ToolMagicWand();

    bool initialize(korvex::DOMNode* parameters) override;
    void activate() override;
    void update() override;
    void deactivate() override;

private:
    void fillMenu(korvexUtils::Menu& menu) override;
    void menuSliderChanged(const std::string& id, float value) override;
    void guiItemClicked(const std::string& id) override;
    void onMessageHidingMenu(const korvex::MessageBool&) override;

    PoA* getSelectedPoA();
    void steer(const osg::Vec3f& hand);

    const Controller* attractorController = nullptr;
    osg::ref_ptr<Attractor> attractor; ///< From the press to the release.
    Parameters pressParameters;
    osg::Vec3f pressPosition;
    osg::Vec3f lastAppliedPosition;
    int lastDominantAxis = -1;
    int precision = 5; ///< Each step up makes the hand three times as fine.
};

} // namespace APQUENVARA
