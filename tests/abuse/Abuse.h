#pragma once

#include "Studio.h"

#include <algorithm>
#include <random>
#include <sstream>

/// What the tests that abuse the whole studio share. Their runs are short, unless the environment variables
/// KORVEX_ROUNDS (how long) and KORVEX_SEED (which) ask for others.
namespace abuse {

int rounds(int byDefault);

class Dice {
public:
    Dice();

    /// From 0 to count - 1.
    std::size_t below(std::size_t count) { return engine() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    float between(float least, float most) { return std::uniform_real_distribution(least, most)(engine); }
    template <class Items>
    auto pick(const Items& items) {
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(below(std::size(items))));
    }

private:
    std::mt19937 engine;
};

inline const std::array<std::string, 6> techniques{"Ctrl_FreeHandPainting", "Ctrl_MotionVisualization",
                                                   "Ctrl_Attractor",        "Ctrl_PerlinLines",
                                                   "Ctrl_StringSculptures", "Ctrl_PolyhedraSculptures"};

/// Makes a few objects in each technique, as a user would, and waits for them to be computed.
void fillWithEveryTechnique(test::Studio& studio);

APQUENVARA::Controller& controllerNamed(const std::string& name);
/// Every object of the work, whatever its technique.
APQUENVARA::Controller::PoAList allObjects();

/// The corners of all that is drawn at and below the node, in its parent's coordinates.
std::vector<osg::Vec3f> drawnVertices(osg::Node& node);

/// A number from /proc/self/status, such as "Threads" or "VmHWM" (in kB).
long processStatus(const std::string& field);

/// Keeps the studio's many lines out of the test's output while it lives. A sanitizer's report still gets through.
class Quiet {
public:
    Quiet();
    ~Quiet();
    /// What went to the standard error stream since the last call.
    std::string takeErrors();

private:
    std::stringbuf errors;
    std::streambuf* out;
    std::streambuf* err;
};

} // namespace abuse
