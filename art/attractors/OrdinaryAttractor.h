#pragma once

#include "attractors/Attractor.h"
#include "attractors/PointCloud.h"

namespace APQUENVARA {

/// An iterated map, shown as a cloud that its own worker computes. The size, the view and the colour are not saved.
class OrdinaryAttractor : public Attractor {
public:
    explicit OrdinaryAttractor(const ComputeStrategy& map);

    void recompute() override { startRun(false); }
    /// Shows what the worker has computed so far.
    void update() override { cloud->fetch(thread, parameters); }
    /// Once this is false, the next `update` shows the finished cloud.
    bool isComputing() const { return thread.isRunning(); }

    void createMenuStructure(korvexUtils::Menu& parent) override;
    void GUIItemClicked(const std::string& name) override;
    int load(const korvex::DOMNode* element) override;
    void save(korvex::DOMNode* element) override;

private:
    void activate() override { setState(Active); }
    bool setFromSlider(const std::string& name, float value) override;
    void setIterationCount(double count);
    void startRun(bool randomSearch);

    const ComputeStrategy& strategy;
    float scale;
    int iterationCount = 250000;
    osg::ref_ptr<PointCloud> cloud = new PointCloud;
    ComputeThread thread;
};

} // namespace APQUENVARA
