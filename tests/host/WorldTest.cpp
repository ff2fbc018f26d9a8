#include "TestHost.h"

#include <korvex/Logger.h>

#include <osg/ShapeDrawable>

#include <gmock/gmock.h>

using namespace korvex;
using testing::ElementsAre;

namespace {

struct Worker : Ability {
    explicit Worker(std::function<void()> turn) : Ability("Worker"), work(std::move(turn)) {}
    void update() override { work(); }
    std::function<void()> work;
};

osg::ref_ptr<EnvironmentObject> makeBall(const osg::Vec3f& position) {
    osg::ref_ptr<EnvironmentObject> ball = new EnvironmentObject;
    ball->addChild(new osg::ShapeDrawable(new osg::Sphere({}, 1)));
    ball->setPosition(position);
    return ball;
}

} // namespace

TEST(Scheduler, RunsInOrderAndMayBeChangedDuringThePass) {
    World world;
    Scheduler& scheduler = *world.getSchedulerPtr();
    std::string turns;
    Worker late([&] { turns += 'l'; });
    auto doomed = std::make_unique<Worker>([&] { turns += 'd'; });
    Worker steady([&] { turns += 's'; });
    Worker first([&] {
        turns += 'f';
        doomed.reset();
        scheduler.addEntity(&late);
        scheduler.removeEntity(&first);
    });
    for (Worker* worker : {&first, doomed.get(), &steady, &steady})
        scheduler.addEntity(worker);
    scheduler.removeEntity(&late);

    world.frame();
    turns += '|';
    world.frame();
    EXPECT_EQ(turns, "fs|sl");
    EXPECT_EQ(scheduler.size(), 2U);
}

TEST(Scene, FindsObjectsByIdAndKeepsNoRemovedOneAlive) {
    World world;
    Scene& scene = *world.getScenePtr();
    const osg::ref_ptr<EnvironmentObject> parent = new EnvironmentObject;
    scene.addEnvironmentObject(parent.get());
    ASSERT_TRUE(parent->setID(100));
    EXPECT_EQ(scene.getEnvironmentObject(100), parent.get());

    const osg::observer_ptr<EnvironmentObject> child = new EnvironmentObject;
    parent->addEOChild(child.get());
    const ObjectID id = child->getID();
    EXPECT_FALSE(child->setID(100));
    EXPECT_EQ(scene.getEnvironmentObject(id), child.get());
    world.getSchedulerPtr()->addEntity(child->addAbility(std::make_unique<Worker>([] { FAIL(); })));

    parent->removeEOChild(child.get());
    world.frame();
    EXPECT_FALSE(child.valid());
    EXPECT_EQ(scene.getEnvironmentObject(id), nullptr);
    EXPECT_EQ(world.getEventDispatcherPtr()->getObjectCount(), 1U);
}

TEST(Scene, PointingFindsTheNearestShownSelectableObject) {
    World world;
    Scene& scene = *world.getScenePtr();
    const auto frame = makeBall({0, 0, 8});
    frame->setAttribute("SELECTABLE", 0);
    const auto near = makeBall({0, 0, -2}), far = makeBall({0, 0, -3});
    frame->addEOChild(near.get());
    scene.addEnvironmentObject(far.get());
    scene.addEnvironmentObject(frame.get());
    const auto pick = [&] { return scene.pick({0.1F, 0.1F, 20}, {0.1F, 0.1F, 15}); };

    EXPECT_EQ(pick(), near->getID());
    near->setNodeMask(NodeMask::drawn);
    EXPECT_EQ(pick(), far->getID());
    far->hide();
    EXPECT_EQ(pick(), 0U);
    near->show();
    EXPECT_EQ(scene.pick({0, 0, 20}, {0, 0, 21}), 0U) << "behind the eye";
    EXPECT_EQ(scene.pick({0, 0, 20}, {0, 0, 20}), 0U) << "no direction";
}

TEST(EnvironmentObject, ScalesThenTurnsThenMovesAndIgnoresWhatIsNotFinite) {
    const osg::ref_ptr<EnvironmentObject> object = new EnvironmentObject;
    object->setPosition(0, 0, 5);
    object->setRotation(osg::Quat(0, 0, 3, 3));
    object->setScale(2, 1, 1);
    object->setPosition(NAN, 0, 0);
    object->setScale(1, INFINITY, 1);
    object->setRotation(osg::Quat(NAN, 0, 0, 1));
    EXPECT_LT((osg::Vec3d(1, 0, 0) * object->getMatrix() - osg::Vec3d(0, 2, 5)).length(), 1e-9);
}

TEST(AvatarView, ScreenAndProjectionAgree) {
    const AvatarView view;
    const osg::Vec3f point = view.fromScreen({320, 100}, 17);
    const osg::Vec3d projected = osg::Vec3d(point) * view.getViewMatrix() * view.getProjectionMatrix();
    EXPECT_NEAR(projected.x(), -0.5, 1e-5);
    EXPECT_NEAR(projected.y(), 0.75, 1e-5);
    EXPECT_LT((*view.toScreen(point) - osg::Vec2f(320, 100)).length(), 1e-2);
    EXPECT_FALSE(view.toScreen(view.position + osg::Z_AXIS));
}

TEST(Timer, SteppedFramesAddUpExactlyAndTheClockNeverRunsBack) {
    Replay replay;
    const Timer& timer = *Timer::instance();
    const Tick start = timer.tick();
    replay.frames(21 * 60);
    EXPECT_EQ(Timer::delta_s(start, timer.tick()), 21.0);
    replay.wait(0.01);
    EXPECT_GE(Timer::delta_s(start, timer.tick()), 21.01);
}

TEST(Logger, TheMaskChoosesTheLines) {
    const World world;
    std::vector<std::string> heard;
    logger.addListener(&heard, [&](Logger::Level, const std::string& line) { heard.push_back(line); });
    const test::Output output = test::captureOutput([] {
        logger.debugLog("hidden");
        logger.noticeLog("%d%%", 50);
        logger.setAllowedOutput(Logger::Error);
        logger.warningLog("hidden");
        logger.errorLog("%s", "fault");
    });
    logger.removeListener(&heard);
    EXPECT_EQ(output.out, "50%\n");
    EXPECT_EQ(output.err, "fault\n");
    EXPECT_THAT(heard, ElementsAre("50%", "fault"));
}
