#pragma once

#include <osg/Group>
#include <osg/ShapeDrawable>

namespace APQUENVARA {

/// One coloured box that stands on a point, its axis along z: a mark or, stretched between two points, a bar.
class SimpleBox : public osg::Group {
public:
    /// `sizes` are whole edge lengths; `dynamic` says that the box will change. It starts shown.
    SimpleBox(const osg::Vec3f& position, const osg::Vec3f& sizes, bool dynamic, const osg::Vec4f& colour);

    /// Makes it a bar from `a` to `b`, with the cross-section that it has.
    void setSegment(const osg::Vec3f& a, const osg::Vec3f& b);
    void setPosition(const osg::Vec3f& foot);
    /// The bottom stays where it is.
    void setHeight(double height);
    void setColor(const osg::Vec4f& colour) { drawable->setColor(colour); }

    void setVisible(bool visible, bool castShadows);
    void show() { setVisible(true, false); }
    void hide() { setVisible(false, false); }

    /// Takes the box out of the group that it hangs in, if any. The caller must hold a reference.
    void detach();

    const osg::Box& getBox() const { return *box; }

private:
    void setHalfHeight(float half);

    osg::ref_ptr<osg::Box> box;
    osg::ref_ptr<osg::ShapeDrawable> drawable;
};

} // namespace APQUENVARA
