#pragma once

#include "attractors/ComputeStrategy.h"

#include <osg/Array>
#include <osg/BoundingBox>

#include <atomic>
#include <mutex>
#include <span>
#include <thread>

namespace APQUENVARA {

struct ComputeSettings {
    const ComputeStrategy* strategy = nullptr;
    Parameters parameters;
    float scale = 1;        ///< Multiplies every stored point.
    int warmUpSteps = 5000; ///< Steps that bring the orbit onto the attractor and are not stored.
    int iterationCount = 0; ///< Points to store; not negative.
    /// Draw parameters until the cloud has a pleasing size, however long that takes.
    bool randomSearch = false;
};

/// Computes the points and colours of one attractor away from the frame thread, which alone calls these operations.
/// An orbit that diverges gives an empty cloud. Destruction stops the run and waits for it.
class ComputeThread {
public:
    /// Starts a new run, in place of any that is still going.
    void start(ComputeSettings newSettings);

    /// Stops a run that is still going, and returns when it has stopped.
    void cancel();

    bool isRunning() const { return running; }

    /// Brings the caller's cloud up to date and tells whether anything was new. A call takes a short time whatever
    /// the size of the cloud: while it grows, a limited number of grey points is added; once it is coloured, the
    /// arrays are handed over whole. Pass the same arrays to every call; they end with one colour for each point.
    /// `parameters` gets the values in use, which a random search changes.
    bool getResults(osg::Vec3Array& points, osg::Vec4Array& colors, osg::BoundingBoxd& box, Parameters& parameters);

private:
    void run(const std::stop_token& stop);
    bool iterate(const std::stop_token& stop);
    void addPoints(std::span<const osg::Vec3f> batch);
    void beginAttempt();
    void copyNewPoints(osg::Vec3Array& points, osg::Vec4Array& colors);

    /// Guards the fields down to `dataReady`. The worker reads them without it, since nobody else writes to them
    /// before it has set `complete`.
    std::mutex mutex;
    ComputeSettings settings;
    std::vector<osg::Vec3f> orbit;
    std::vector<osg::Vec4f> orbitColors;
    osg::BoundingBoxd boundingBox;
    std::size_t pointsCopied = 0; ///< How much of the orbit the caller has.
    bool complete = false;
    bool dataReady = false;

    std::atomic<bool> running = false;
    std::jthread worker; ///< Last, so that it has ended before the fields above go.
};

} // namespace APQUENVARA
