/*
 * Follows an orbit on a worker thread and passes it to the frame thread in pieces, then once more
 * as a whole with its colours. The worker appends batches to shared fields under a mutex, and
 * `getResults` takes a limited share of them at each call. When the colouring is done, `complete`
 * is set and the next call moves the arrays out. An orbit that diverges is thrown away; a search
 * then draws new parameters and tries again.
 */
#include "attractors/ComputeThread.h"

#include "attractors/OrbitColors.h"

#include <korvex/Logger.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <random>
#include <utility>

namespace APQUENVARA {
namespace {

// Fixed, so that the same map and parameters give the same cloud each time.
const osg::Vec3f startPoint(0.01f, 0.01f, 0.01f);
const osg::Vec4f growingColor(0, 0, 0, 0.3f);
constexpr float divergenceBound = 1e6f;
constexpr double smallestVolume = 50;
constexpr double largestVolume = 150;
constexpr std::size_t pointsPerBatch = 4096;
// A point takes 12 bytes and a colour 16, so 16384 of both make 458752 bytes.
constexpr std::size_t mostPointsPerCopy = 16384; ///< Half a megabyte of fresh memory is what a frame can spare.

// All workers draw from the one engine, which is not thread-safe. `beginAttempt` takes this lock
// while it holds its own mutex; taking them in the other order could deadlock.
std::mutex randomMutex;
std::mt19937 randomEngine(static_cast<std::uint32_t>(std::time(nullptr)));

void randomizeParameters(Parameters& parameters) {
    // The engine yields 0 to 2^32 - 1, so the quotient stays below 1. Half the range puts a
    // parameter from -1.7 to 2.24 at 0.27.
    constexpr double engineRange = 4294967296.0;
    const std::lock_guard lock(randomMutex);
    for (Parameter& parameter : parameters)
        if (parameter.randomizable)
            parameter.value = parameter.min + randomEngine() / engineRange * (parameter.max - parameter.min);
}

bool isDiverged(const osg::Vec3f& point) {
    // NaN fails every comparison, so it takes the second test to catch it.
    const auto diverged = [](float value) { return value > divergenceBound || !std::isfinite(value); };
    return diverged(point.x()) || diverged(point.y()) || diverged(point.z());
}

// Measures the scaled cloud: 4 x 5 x 5 = 100 passes, 6 x 6 x 6 = 216 is too large. A box that
// holds no point is not valid and counts as degenerate.
bool isDegenerate(const osg::BoundingBoxd& box) {
    const osg::Vec3d size = box._max - box._min;
    const double volume = size.x() * size.y() * size.z();
    return !box.valid() || volume < smallestVolume || volume > largestVolume;
}

} // namespace

void ComputeThread::start(ComputeSettings newSettings) {
    // Once the old worker has ended, nobody else touches the fields, so they are set without the
    // lock.
    cancel();
    settings = std::move(newSettings);
    orbit.clear();
    boundingBox.init();
    pointsCopied = 0;
    complete = dataReady = false;
    // Set before the thread exists: a short run could otherwise clear the flag first, and it would
    // then stay true for good.
    running = true;
    worker = std::jthread([this](const std::stop_token& stop) {
        run(stop);
        running = false;
    });
}

void ComputeThread::cancel() {
    if (running)
        korvex::logger.quietNoticeLog("Thread is canceled...");
    // Assigning an empty `jthread` requests a stop and joins the old one; without a worker it does
    // nothing. Points already stored remain and can still be fetched.
    worker = {};
}

bool ComputeThread::getResults(osg::Vec3Array& points, osg::Vec4Array& colors, osg::BoundingBoxd& box,
                               Parameters& parameters) {
    const std::lock_guard lock(mutex);
    if (!dataReady)
        return false;
    // Cleared before the copying, since `copyNewPoints` sets it again when points are left for the
    // next call.
    dataReady = false;
    box = boundingBox;
    parameters = settings.parameters;
    if (complete) {
        // Moving the vectors costs the same for a cloud of any size. The worker no longer needs
        // them once `complete` is set.
        points.asVector() = std::exchange(orbit, {});
        colors.asVector() = std::exchange(orbitColors, {});
    } else {
        copyNewPoints(points, colors);
    }
    return true;
}

// The caller holds the mutex. With 40000 points waiting, three calls bring the total to 16384,
// 32768 and 40000, and the last one leaves `dataReady` false.
void ComputeThread::copyNewPoints(osg::Vec3Array& points, osg::Vec4Array& colors) {
    if (pointsCopied == 0) {
        points.clear();
        colors.clear();
        // Room for the whole cloud at once, so that no later call has to move the points already
        // copied.
        points.reserve(settings.iterationCount);
        colors.reserve(settings.iterationCount);
    }
    // A search shows nothing of a cloud that it may yet reject.
    const std::size_t available = settings.randomSearch ? 0 : orbit.size();
    const std::size_t end = std::min(available, pointsCopied + mostPointsPerCopy);
    points.insert(points.end(), orbit.begin() + pointsCopied, orbit.begin() + end);
    colors.resize(end, growingColor);
    pointsCopied = end;
    dataReady = end < available;
}

void ComputeThread::run(const std::stop_token& stop) {
    {
        const std::lock_guard lock(mutex);
        // Reserved ahead, so that appending a batch does not move the orbit while the frame thread
        // waits for the lock.
        orbit.reserve(settings.iterationCount);
    }
    if (settings.randomSearch)
        beginAttempt();
    // A stop also ends this loop, because `iterate` then returns true. Without a search, one
    // failure leaves the cloud empty and goes on to publish it.
    while (!iterate(stop)) {
        beginAttempt();
        if (!settings.randomSearch)
            break;
    }
    // Done without the lock, as it only reads the orbit, and `getResults` does not take that away
    // before `complete` is set.
    auto colors = colorize(orbit, stop);
    if (stop.stop_requested())
        return;
    const std::lock_guard lock(mutex);
    orbitColors = std::move(colors);
    complete = dataReady = true;
}

/// Follows the orbit to its end or until stopped; false when it is of no use.
bool ComputeThread::iterate(const std::stop_token& stop) {
    // Steps 0 to `warmUpSteps` are not stored. With 5000 of them and 3 points to store, the steps
    // 5001, 5002 and 5003 are kept.
    const int total = settings.warmUpSteps + settings.iterationCount;
    std::vector<osg::Vec3f> batch;
    osg::Vec3f point = startPoint;
    for (int i = 0; i <= total; ++i) {
        if (stop.stop_requested())
            return true;
        point = settings.strategy->compute(point, settings.parameters);
        if (isDiverged(point))
            return false;
        if (i == total && settings.randomSearch) {
            // The search judges the cloud as it stands before the last point, which is stored once it passes.
            addPoints(batch);
            batch.clear();
            if (isDegenerate(boundingBox))
                return false;
        }
        if (i > settings.warmUpSteps)
            batch.push_back(point * settings.scale);
        // The last step flushes what is left: without a search, 10000 points go out as 4096, 4096
        // and 1808.
        if (batch.size() == pointsPerBatch || i == total) {
            addPoints(batch);
            batch.clear();
        }
    }
    // Running off towards minus infinity is no divergence, until scaling or measuring the cloud overflows a float.
    const bool overflowed = boundingBox.valid() && boundingBox.radius2() > std::numeric_limits<float>::max();
    return !overflowed;
}

void ComputeThread::addPoints(std::span<const osg::Vec3f> batch) {
    // The box grows in a local copy, so that the lock is held just for the assignment and the
    // append.
    osg::BoundingBoxd box = boundingBox;
    for (const osg::Vec3f& point : batch)
        box.expandBy(point);
    const std::lock_guard lock(mutex);
    boundingBox = box;
    orbit.insert(orbit.end(), batch.begin(), batch.end());
    dataReady |= !settings.randomSearch;
}

/// Empties the cloud and, in a search, draws the next parameters.
void ComputeThread::beginAttempt() {
    const std::lock_guard lock(mutex);
    if (settings.randomSearch)
        randomizeParameters(settings.parameters);
    orbit.clear();
    boundingBox.init();
    // Makes the next `copyNewPoints` clear the caller's arrays. `dataReady` is set even though the
    // cloud is empty, so that the caller drops the old points and gets the new parameters.
    pointsCopied = 0;
    dataReady = true;
}

} // namespace APQUENVARA
