#pragma once

#include "attractors/LineSettings.h"
#include "attractors/PerlinNoise.h"
#include "attractors/Steering.h"

#include <osg/Array>

#include <optional>
#include <vector>

namespace APQUENVARA {

/// Lines that grow head first along a path taken from noise, each a little off that path.
class LineBundle {
public:
    /// The part of every curve that is to be seen: from `first` up to the point `head`, which is not drawn.
    struct Window {
        int first;
        int head;
    };

    /// Makes at least one line.
    LineBundle(int lineCount, const osg::Vec3f& start);

    /// One frame. True when the lines grew a step, which is also when `requested` takes effect.
    bool advance();

    /// Slides along the curves between two steps, so that the lines move smoothly. None while they are too short.
    std::optional<Window> window() const;

    /// The smooth curve of each line, all equally long. The arrays stay the same objects for the bundle's life.
    const std::vector<osg::ref_ptr<osg::Vec3Array>>& curves() const { return interpolatedPoints; }

    /// The settings of the last step.
    const LineSettings& active() const { return settings; }

    /// The points in the curve of a line that has reached its full length.
    int fullSize() const { return (settings.lineLength - 1) * settings.interpolationCount; }

    LineSettings requested;
    Steering steering;

private:
    int curveSize() const { return static_cast<int>(interpolatedPoints.front()->size()); }
    osg::Vec3f nextHead() const;
    void grow();

    PerlinNoise field;
    LineSettings settings;
    std::vector<std::vector<osg::Vec3f>> controlPoints; ///< For each line, oldest first.
    std::vector<osg::ref_ptr<osg::Vec3Array>> interpolatedPoints;
    int frameCounter = 0; ///< Since the last step.
};

} // namespace APQUENVARA
