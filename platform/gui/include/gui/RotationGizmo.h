#pragma once

#include <korvex/Ability.h>

#include <osg/Node>

namespace APGUI {

/// The ability "GUI::RotationGizmo": three rings around its owner that show the owner's axes, x red, y green, z blue.
class RotationGizmo : public korvex::Ability {
public:
    RotationGizmo() : Ability("RotationGizmo") {}

    /// Shows the rings, fitted to the owner's present size. Does nothing without an owner.
    void evoke();

private:
    osg::ref_ptr<osg::Node> rings;
};

} // namespace APGUI
