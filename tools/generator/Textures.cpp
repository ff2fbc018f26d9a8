#include "Assets.h"
#include "Shape.h"

#include <cmath>

namespace generator {
namespace {

constexpr int textureSize = 64;

/// `colourAt` is asked for points from (-1, -1) to (1, 1).
osg::ref_ptr<osg::Image> sprite(Colour (*colourAt)(const osg::Vec2f&)) {
    osg::ref_ptr image = new osg::Image;
    image->allocateImage(textureSize, textureSize, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int y = 0; y < textureSize; ++y)
        for (int x = 0; x < textureSize; ++x)
            image->setColor(colourAt(osg::Vec2f(x, y) * 2 / (textureSize - 1) - osg::Vec2f(1, 1)), x, y);
    return image;
}

/// White-hot in the middle, golden at the rim.
Colour spark(const osg::Vec2f& point) {
    const float rim = smoothStep(0.1f, 0.8f, point.length());
    return {1, 1 - 0.25f * rim, 1 - 0.8f * rim, 1 - smoothStep(0.4f, 1, point.length())};
}

/// A faint, uneven puff: a trail is a hundred of them on top of one another.
Colour smoke(const osg::Vec2f& point) {
    const float x = point.x(), y = point.y();
    const float billow = std::sin(5 * x + 2 * std::sin(4 * y)) * std::cos(6 * y + 2 * std::sin(3 * x + 1));
    const float shade = 0.95f + 0.05f * billow;
    return {shade, shade, shade, (0.26f + 0.07f * billow) * (1 - smoothStep(0, 1, point.length()))};
}

} // namespace

Textures particleTextures() {
    return {{"Quenvara/Textures/particle.png", sprite(spark)}, {"Quenvara/Textures/smoke.rgb", sprite(smoke)}};
}

} // namespace generator
