/*
 * Takes a picture with the hand in the open and another with a wall added, and compares how much
 * of the handle's red is left around the hand's pixel. The first picture sets the measure for the
 * second: over a third must stay, and less than half as much again.
 */
#include "Desktop.h"

#include <osg/ShapeDrawable>

#include <gtest/gtest.h>

namespace {

/// The share of a square around the pixel that has the red of the brush's handle.
double redAround(const osg::Image& picture, osg::Vec2f pixel) {
    // The square has 160 x 160 pixels and must lie within the picture, as no bounds are checked
    // here.
    constexpr int reach = 80;
    int red = 0;
    for (int y = -reach; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x) {
            // Images count their rows from the bottom.
            const osg::Vec4f colour = picture.getColor(static_cast<unsigned>(pixel.x() + x),
                                                       static_cast<unsigned>(picture.t() - pixel.y() + y));
            red += colour.r() > colour.g() + 0.12F && colour.r() > colour.b() + 0.12F;
        }
    }
    return red / (4.0 * reach * reach);
}

TEST(HandWindow, StaysInSightBehindTheWork) {
    test::VirtualDisplay display;
    test::TestHost host("data/scenes/art.xml");
    test::User user(host);
    const osg::Vec3f hand(0, 0, -1);
    host.hand(0, hand);
    host.frames(2);
    const osg::Vec2f pixel = host.world.getActualAvatarView().toScreen(hand).value();
    const double inTheOpen = redAround(*user.look("hand-in-the-open"), pixel);
    // With no handle found here, the limits below would mean nothing.
    ASSERT_GT(inTheOpen, 0.005);

    const osg::ref_ptr<korvex::EnvironmentObject> wall = new korvex::EnvironmentObject;
    wall->addChild(new osg::ShapeDrawable(new osg::Box({0, 0, 2}, 8, 8, 0.5F)));
    host.world.getScenePtr()->getEnvironmentObject(6062101)->addEOChild(wall.get());
    host.frames(2);
    const double behindAWall = redAround(*user.look("hand-behind-a-wall"), pixel);
    EXPECT_GT(behindAWall, inTheOpen / 3);
    EXPECT_LT(behindAWall, inTheOpen * 1.5);
}

} // namespace
