#pragma once

#include "polyhedra/SimpleBox.h"

#include <korvex/Xml.h>

namespace APQUENVARA {

/// Whether a contour passes smoothly through a point or turns a corner there. The numbers are those of art-work files.
enum InterpolationType { INTERPOLATION_SOFT = 1, INTERPOLATION_HARD = 2 };

/// A point on a face plane, and the box that shows it, if it has one. The box leaves the scene with the point.
class PS_ControlPoint : public osg::Referenced {
public:
    explicit PS_ControlPoint(const osg::Vec3f& position = {}, InterpolationType type = INTERPOLATION_SOFT)
        : interpolationType(type), position(position) {}

    /// Hangs a box under `parent` that rises a little above a slab of that height.
    void createVisual(double height, osg::Group* parent, const osg::Vec4f& colour, bool visible);
    /// Takes a box that the caller made and hung up, and stands it on the point.
    void setVisual(osg::ref_ptr<SimpleBox> box);
    void removeVisual();

    const osg::Vec3f& getPosition() const { return position; }
    /// The box follows; a contour through the point does not, until its component is updated.
    void setPosition(const osg::Vec3f& value);

    /// Each does nothing on a point without a box.
    void setVisible(bool visible);
    void setColor(const osg::Vec4f& colour);
    void setSlabHeight(double height);

    void load(const korvex::DOMNode* element);
    void save(korvex::DOMNode* element) const;

    InterpolationType interpolationType;

private:
    ~PS_ControlPoint() override;

    osg::Vec3f position;
    osg::ref_ptr<SimpleBox> visual;
};

} // namespace APQUENVARA
