#pragma once

#include <osg/Fog>
#include <osg/NodeCallback>

namespace korvexUtils {

/// An update callback that lets its node glow while it is highlighted. It tints whatever the node draws, lit or not,
/// and leaves colours and materials alone. The node's state set must be its own.
class HighlightCallback : public osg::NodeCallback {
public:
    explicit HighlightCallback(double pulsesPerSecond);

    void setHighlighting(bool on) { highlighted = on; }
    bool isHighlighted() const { return highlighted; }

    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override;

private:
    double frequency;
    bool highlighted = false;
    osg::ref_ptr<osg::Fog> tint; ///< Made when it is first needed.
};

} // namespace korvexUtils
