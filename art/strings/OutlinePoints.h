#pragma once

#include <loftmesh/Sector.h>

#include <optional>

namespace APQUENVARA {

/// `count` (at least 2) points spread over the sector's stretch of `outline`, from where it was begun to where it was
/// ended, with equally many points of the outline between each two. None when the stretch is a single point.
std::vector<osg::Vec3> spreadOverSector(loftmesh::Points outline, const loftmesh::Sector& sector, std::size_t count);

/// The index of the point nearest to `place`, the lowest of equally near ones.
std::optional<std::size_t> nearestPoint(loftmesh::Points outline, const osg::Vec3& place);

} // namespace APQUENVARA
