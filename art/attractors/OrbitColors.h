#pragma once

#include <osg/Vec3f>
#include <osg/Vec4f>

#include <span>
#include <stop_token>
#include <vector>

namespace APQUENVARA {

/// One translucent colour for each point: from magenta where the orbit is slowest through the rainbow to red where
/// it is fastest, and a little brighter where it turns sharply. The result is of no use once `stop` is requested.
std::vector<osg::Vec4f> colorize(std::span<const osg::Vec3f> orbit, const std::stop_token& stop = {});

} // namespace APQUENVARA
