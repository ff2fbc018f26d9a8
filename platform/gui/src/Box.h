#pragma once

#include <osg/Vec2f>

#include <algorithm>

namespace APGUI {

/// An upright rectangle on the canvas; y grows downwards.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;

    static Box around(osg::Vec2f centre, float size) {
        return {centre.x() - size / 2, centre.y() - size / 2, size, size};
    }

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    osg::Vec2f at(float across, float down) const { return {left + across * width, top + down * height}; }
    osg::Vec2f centre() const { return at(0.5f, 0.5f); }
    bool contains(osg::Vec2f p) const { return p.x() >= left && p.x() < right() && p.y() >= top && p.y() < bottom(); }
    Box inset(float x, float y) const { return {left + x, top + y, width - 2 * x, height - 2 * y}; }

    /// The inverse of `at`, for the nearest point of the box.
    osg::Vec2f fractionOf(osg::Vec2f p) const {
        return {std::clamp((p.x() - left) / width, 0.f, 1.f), std::clamp((p.y() - top) / height, 0.f, 1.f)};
    }

    /// Shifted into `room`; where it is too large, its top left corner stays inside.
    Box keptIn(const Box& room) const {
        return {std::max(room.left, std::min(left, room.right() - width)),
                std::max(room.top, std::min(top, room.bottom() - height)), width, height};
    }

    /// Each takes a strip off one side and returns it.
    Box cutTop(float size) {
        top += size;
        height -= size;
        return {left, top - size, width, size};
    }
    Box cutBottom(float size) {
        height -= size;
        return {left, bottom(), width, size};
    }
    Box cutLeft(float size) {
        left += size;
        width -= size;
        return {left - size, top, size, height};
    }
    Box cutRight(float size) {
        width -= size;
        return {right(), top, size, height};
    }
};

} // namespace APGUI
