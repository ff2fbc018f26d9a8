/*
 * Puts whole works through saving, loading and clearing, and checks that nothing is altered, lost
 * or left behind. The round trips compare the saved text before and after loading, and for the
 * work of all techniques also the drawn corners of each object. The soak test repeats a full cycle
 * of filling and clearing and compares a census of the studio with that of the first cycle. Shapes
 * are taken before loading replaces the objects, and again once their clouds are finished.
 */
#include "Abuse.h"

#include <korvex/ValueText.h>

#include <gtest/gtest.h>

#include <malloc.h>

using test::Studio;

namespace {

// Allowed between two numbers of saved text; drawn corners may differ by ten times as much.
constexpr float rounding = 1e-4F;

/// The text's tags and words, one after the other.
std::vector<std::string> tokensOf(std::string text) {
    // With the brackets gone, "<ArtTime>12</ArtTime>" becomes the three tokens "ArtTime", "12" and
    // "/ArtTime", so a value stands right behind its tag.
    std::ranges::replace_if(
        text, [](char c) { return c == '<' || c == '>'; }, ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void expectSameButForArtTime(const std::string& first, const std::string& second) {
    const std::vector<std::string> before = tokensOf(first), after = tokensOf(second);
    ASSERT_EQ(before.size(), after.size());
    // Starts at 1 because each token is judged together with the one before it, which names the
    // value and appears in the failure message.
    for (std::size_t at = 1; at < before.size(); ++at) {
        // Where only one of the two is a number the texts are compared, and that fails as it
        // should.
        const auto one = korvex::fromText<double>(before[at]), other = korvex::fromText<double>(after[at]);
        if (!one || !other) {
            ASSERT_EQ(before[at], after[at]) << "behind " << before[at - 1];
        } else if (before[at - 1] != "ArtTime") {
            ASSERT_NEAR(*one, *other, rounding) << "behind " << before[at - 1];
        }
    }
}

/// The corners may come in another order, so they are compared as they are sorted along a few directions.
void expectSameShape(const std::vector<osg::Vec3f>& before, const std::vector<osg::Vec3f>& after) {
    ASSERT_EQ(before.size(), after.size());
    // The slanted direction ties the axes together. Corners (0, 0, 0) and (1, 1, 0) look the same
    // along X, Y and Z as (1, 0, 0) and (0, 1, 0), but along the slant they give 0 and 0.1 against
    // -0.5 and 0.6.
    for (const osg::Vec3f& direction : {osg::X_AXIS, osg::Y_AXIS, osg::Z_AXIS, osg::Vec3f(0.6F, -0.5F, 0.7F)}) {
        const auto sortedDepths = [&](const std::vector<osg::Vec3f>& corners) {
            std::vector<float> depths;
            for (const osg::Vec3f& corner : corners)
                depths.push_back(corner * direction);
            std::ranges::sort(depths);
            return depths;
        };
        ASSERT_TRUE(std::ranges::equal(sortedDepths(before), sortedDepths(after),
                                       [](float one, float other) { return std::abs(one - other) < 10 * rounding; }));
    }
}

/// What must not grow.
struct Census {
    std::map<std::string, std::size_t> counts;
    // Bytes in use in the ordinary heap plus those of blocks mapped on their own, since large
    // blocks do not appear in the first figure. Taken after the counts are filled, so each census
    // includes its own map.
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;

    explicit Census(korvex::World& world)
        : counts{{"scheduler entries", world.getSchedulerPtr()->size()},
                 {"connections", world.getEventDispatcherPtr()->getConnectionCount()},
                 {"addresses", world.getEventDispatcherPtr()->getObjectCount()},
                 {"scene objects", world.getScenePtr()->getObjectCount()},
                 {"nodes under the root", world.getScenePtr()->getRoot()->getNumChildren()},
                 {"nodes under the art area", Studio::artArea().getNumChildren()},
                 {"threads", abuse::processStatus("Threads")}} {}
};

} // namespace

TEST(RoundTrip, AWorkOfAllTechniquesComesBackAsItWas) {
    const abuse::Quiet quiet;
    Studio studio;
    abuse::fillWithEveryTechnique(studio);
    // Without this, a technique that made nothing would pass the comparison unnoticed.
    for (const std::string& name : abuse::techniques)
        ASSERT_FALSE(abuse::controllerNamed(name).getPoAs().empty()) << name;
    studio.sendTo("Sensor_1_actionMain", korvex::MessageBool{true});
    studio.moveTo({1, 9, 2}, osg::Quat(0.3, osg::Y_AXIS));
    studio.sendTo("Sensor_1_actionMain", korvex::MessageBool{false});
    // Perlin lines are not saved.
    abuse::controllerNamed("Ctrl_PerlinLines").removeAllPoAs();
    studio.frames();

    // The corners of each object apart, and the number of corners in the whole art area.
    const auto shapes = [] {
        std::vector<std::vector<osg::Vec3f>> ofEach;
        for (const auto& object : abuse::allObjects())
            ofEach.push_back(abuse::drawnVertices(*object));
        return std::pair(ofEach, abuse::drawnVertices(Studio::artArea()).size());
    };
    const auto [made, madeInAll] = shapes();
    const std::string saved = studio.save();
    studio.load(saved);
    // Clouds are computed in the background, so their corners are complete only after this.
    studio.finishClouds();
    const auto [loaded, loadedInAll] = shapes();

    expectSameButForArtTime(saved, studio.save());
    // Must stop here on a difference, as the loop uses one index for both lists.
    ASSERT_EQ(made.size(), loaded.size());
    for (std::size_t index = 0; index < made.size(); ++index) {
        SCOPED_TRACE(abuse::allObjects()[index]->getName() + " " + std::to_string(index));
        // Two empty shapes would count as equal, so the first must have corners.
        EXPECT_FALSE(made[index].empty());
        expectSameShape(made[index], loaded[index]);
    }
    EXPECT_EQ(madeInAll, loadedInAll) << "the strings, which belong to no object, included";
}

TEST(RoundTrip, TheExampleWorksLoadAndComeBack) {
    const abuse::Quiet quiet;
    Studio studio;
    // Raised before each use, so the four techniques belong to slots 101 to 104 in this order.
    int slot = 100;
    for (const char* technique :
         {"Ctrl_FreeHandPainting", "Ctrl_Attractor", "Ctrl_StringSculptures", "Ctrl_PolyhedraSculptures"}) {
        SCOPED_TRACE(technique);
        studio.sendTo("QuickLoad", korvex::MessageInt{++slot});
        EXPECT_EQ(Studio::controller().getAbilityName(), technique);
        EXPECT_FALSE(Studio::objects().empty());
        // The comparison starts from a save of the loaded example, not from the example's own
        // file, whose formatting may differ.
        const std::string saved = studio.save();
        studio.load(saved);
        expectSameButForArtTime(saved, studio.save());
    }
}

TEST(Soak, FillingAndClearingLeavesNothingBehind) {
    abuse::Quiet quiet;
    Studio studio;
    const auto fillAndClear = [&] {
        abuse::fillWithEveryTechnique(studio);
        studio.click("switchContext@Ctrl_StringSculptures");
        studio.click("simulation");
        studio.frames(5);
        // Reloading its own save replaces all objects once more, so that loading is tested for
        // leftovers as well as clearing.
        studio.load(studio.save());
        studio.click("newScene@Ctrl_FreeHandPainting");
        studio.frames(2);
        quiet.takeErrors();
        return Census(studio.world);
    };

    // The baseline comes after one full cycle, so that what is set up once, on first use, does not
    // count as growth.
    const Census first = fillAndClear();
    Census last = first;
    for (int round = 0; round < abuse::rounds(8); ++round)
        last = fillAndClear();
    EXPECT_EQ(last.counts, first.counts);
    std::printf("the heap went from %zu to %zu kB\n", first.heapBytes / 1024, last.heapBytes / 1024);
    // The allowance is for all rounds together: over eight rounds, a steady loss of 64 kB in each
    // would already fail.
    constexpr std::size_t slack = 512 * 1024;
    EXPECT_LT(last.heapBytes, first.heapBytes + slack);
}
