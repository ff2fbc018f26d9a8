#pragma once

#include "Studio.h"
#include "attractors/OrdinaryAttractor.h"

#include <osg/Geometry>

namespace test {

/// The nodes of that kind at and below `root`, in the order of the scene graph.
template <class Kind>
std::vector<Kind*> findAll(osg::Node& root) {
    std::vector<Kind*> found;
    if (auto* match = dynamic_cast<Kind*>(&root))
        found.push_back(match);
    if (osg::Group* group = root.asGroup())
        for (unsigned i = 0; i < group->getNumChildren(); ++i)
            std::ranges::copy(findAll<Kind>(*group->getChild(i)), std::back_inserter(found));
    return found;
}

/// How an attractor's cloud is drawn at present.
inline const osg::PrimitiveSet& cloudOf(osg::Node& attractor) {
    return *findAll<osg::Geometry>(attractor).front()->getPrimitiveSet(0);
}

} // namespace test
