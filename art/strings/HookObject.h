#pragma once

#include "strings/Hoop.h"

#include <osg/observer_ptr>

namespace APQUENVARA {

/// A hook on a point of a hoop. It follows the hoop, stays upright in the world, and during a simulation pins the hoop
/// to its place. Hooks are not saved.
class HookObject : public PoA {
public:
    /// `offset` is in the hoop's own coordinates. The hook is made to fit the hoop's present diameter.
    HookObject(Hoop& hoop, const osg::Vec3f& offset);

    /// Null once the hoop is gone.
    Hoop* getTrackedObject() const { return trackedObject.get(); }
    /// Goes to its point of the hoop; the update traversal does so every frame.
    void follow();

    void createMenuStructure(korvexUtils::Menu& parent) override;
    void GUIItemClicked(const std::string& id) override;
    void GUISliderChanged(const std::string&, float) override {}
    void setHighlighting(bool on) override { highlightCallback->setHighlighting(on); }
    int load(const korvex::DOMNode*) override { return 0; }
    void save(korvex::DOMNode*) override {}

private:
    osg::observer_ptr<Hoop> trackedObject;
    osg::Vec3f offset;
    osg::ref_ptr<korvexUtils::HighlightCallback> highlightCallback = new korvexUtils::HighlightCallback(1.0);
};

} // namespace APQUENVARA
