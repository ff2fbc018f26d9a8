#pragma once

#include <loftmesh/Source.h>

#include <osg/Vec4>

namespace loftmesh {

/// Colours a surface along its path.
class ColorGen : public Source {
public:
    /// One colour for each point of `path`, or a single one for all.
    virtual std::vector<osg::Vec4> generate(Points path) const = 0;
};

class ConstantColorGen : public ColorGen {
public:
    explicit ConstantColorGen(const osg::Vec4& color = {1, 1, 1, 1}) : color(color) {}

    osg::Vec4 getColorValue() const { return color; }
    void setColorValue(const osg::Vec4& value) { change(color, value); }
    std::vector<osg::Vec4> generate(Points) const override { return {color}; }

private:
    osg::Vec4 color;
};

/// Blends from one colour to another by the length covered.
class BeginEndGradientColorGen : public ColorGen {
public:
    BeginEndGradientColorGen() = default;
    BeginEndGradientColorGen(const osg::Vec4& start, const osg::Vec4& end) : start(start), end(end) {}

    osg::Vec4 getColorStart() const { return start; }
    void setColorStart(const osg::Vec4& value) { change(start, value); }
    osg::Vec4 getColorEnd() const { return end; }
    void setColorEnd(const osg::Vec4& value) { change(end, value); }
    std::vector<osg::Vec4> generate(Points path) const override;

private:
    osg::Vec4 start{1.0f, 0.8f, 0.1f, 1.0f};
    osg::Vec4 end{0.8f, 0.05f, 0.35f, 1.0f};
};

/// Blends by the distance between the points, which is the speed of a hand sampled at a steady rate: the slowest part
/// of the path has the minimum colour, the fastest the maximum.
class DistanceGradientColorGen : public ColorGen {
public:
    DistanceGradientColorGen() = default;
    DistanceGradientColorGen(const osg::Vec4& minimum, const osg::Vec4& maximum) : minimum(minimum), maximum(maximum) {}

    osg::Vec4 getColorMin() const { return minimum; }
    void setColorMin(const osg::Vec4& value) { change(minimum, value); }
    osg::Vec4 getColorMax() const { return maximum; }
    void setColorMax(const osg::Vec4& value) { change(maximum, value); }
    std::vector<osg::Vec4> generate(Points path) const override;

private:
    osg::Vec4 minimum{0.1f, 0.25f, 0.9f, 1.0f};
    osg::Vec4 maximum{1.0f, 0.35f, 0.1f, 1.0f};
};

} // namespace loftmesh
