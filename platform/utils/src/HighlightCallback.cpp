#include <korvexUtils/HighlightCallback.h>

#include <osg/Node>
#include <osg/NodeVisitor>

#include <numbers>

namespace korvexUtils {

namespace {

const osg::Vec4f glow(1.0F, 0.86F, 0.45F, 1.0F);
constexpr double meanShare = 0.4;
constexpr double shareSwing = 0.12;

/// A linear fog this deep is as dense at the far end of the scene as at the eye: an even tint.
constexpr double fogDepth = 1e5;

} // namespace

HighlightCallback::HighlightCallback(double pulsesPerSecond) : frequency(pulsesPerSecond) {}

void HighlightCallback::operator()(osg::Node* node, osg::NodeVisitor* visitor) {
    if (highlighted) {
        if (!tint) {
            tint = new osg::Fog;
            tint->setMode(osg::Fog::LINEAR);
            tint->setColor(glow);
        }
        const double seconds = visitor->getFrameStamp() ? visitor->getFrameStamp()->getSimulationTime() : 0.0;
        const double share = meanShare + shareSwing * std::sin(2 * std::numbers::pi * frequency * seconds);
        tint->setStart(static_cast<float>(-share * fogDepth));
        tint->setEnd(static_cast<float>((1 - share) * fogDepth));
        node->getOrCreateStateSet()->setAttributeAndModes(tint.get());
    } else if (tint && node->getStateSet()) {
        node->getStateSet()->removeAttribute(tint.get());
    }
    traverse(node, visitor);
}

} // namespace korvexUtils
