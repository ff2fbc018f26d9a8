// What a frame of a simulation costs, and how well the strings hold.

#include "Figure.h"
#include "SculptureStudio.h"

namespace {

using Studio = test::SculptureStudio;

constexpr int hoopCount = 10;
constexpr float hoopGap = 1.5F;
constexpr float topHeight = 20;
constexpr int framesInTenSeconds = 600;
constexpr double targetMs = 3;
constexpr double targetStretchPercent = 1;

/// Level hoops that hang from the rim of the highest, so that the whole keels over and swings.
void buildColumn(Studio& studio) {
    for (int i = 0; i < hoopCount; ++i)
        studio.addSector(studio.addHoop({0, topHeight - hoopGap * static_cast<float>(i), 0}, Studio::level));
    auto& top = studio.object<Studio::Hoop>(0);
    APQUENVARA::HookList::getInstance().addHook(new APQUENVARA::HookObject(top, top.getOutline().front()));
}

void hangingColumn(benchmark::State& state) {
    Studio studio;
    buildColumn(studio);
    const std::vector<float> lengths = studio.stringLengths();
    const osg::Vec3f pivot = studio.hooks()[0]->getPosition();
    studio.click("simulation");

    std::vector<double> times;
    double stretch = 0;
    for (auto _ : state) {
        korvex::Timer::instance()->step(1.0 / 60);
        // Waiting for the step counts all of it, although in a window it runs while the frame is drawn.
        times.push_back(bench::millisecondsOf([&] {
            studio.sculpture().update();
            studio.physx().fetchResults();
        }));
        state.SetIterationTime(times.back() / 1000);
        for (std::size_t i = 0; const float length : studio.stringLengths())
            stretch = std::max(stretch, length / lengths.at(i++) - 1.0);
    }

    bench::report("ten hanging hoops: step and strings, median frame", bench::median(times), targetMs, "ms");
    bench::report("ten hanging hoops: most stretch of a string in 10 s", 100 * stretch, targetStretchPercent, "%");
    auto& top = studio.object<Studio::Hoop>(0);
    bench::require(studio.physx().getJointCount() == (hoopCount - 1) * 40 + 1, "every string is a joint");
    bench::require((studio.pointOf(top, 0) - pivot).length() < 0.05 && top.getPosition().y() < topHeight - 0.1,
                   "the column swings from its hook");
}

BENCHMARK(hangingColumn)->Iterations(framesInTenSeconds)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
