#pragma once

#include <korvex/Xml.h>
#include <korvexUtils/Menu.h>
#include <loftmesh/Spline.h>

#include <string_view>

namespace APQUENVARA {

/// The outline of a hoop, in the hoop's own coordinates. A shape keeps one spline for life and marks it dirty when it
/// changes, which is how its hoop hears of that.
class HoopShape : public osg::Referenced {
public:
    /// What a file calls the shape, and what `createHoopShape` takes.
    virtual std::string getName() const = 0;
    /// Null for the null shape.
    loftmesh::Spline* getSpline() const { return outline.get(); }

    virtual void createMenu(korvexUtils::Menu&) const {}
    /// Both are false, and change nothing, for an id that is not the shape's.
    virtual bool itemClicked(std::string_view /*id*/) { return false; }
    virtual bool sliderChanged(std::string_view /*id*/, float /*value*/) { return false; }

    /// The shape's values are children of the hoop's own element.
    virtual void load(const korvex::DOMNode* hoopElement) = 0;
    virtual void save(korvex::DOMNode* hoopElement) const = 0;

    /// An equal shape that shares nothing with this one.
    virtual osg::ref_ptr<HoopShape> clone() const = 0;

protected:
    void setSpline(osg::ref_ptr<loftmesh::Spline> spline) { outline = std::move(spline); }

private:
    osg::ref_ptr<loftmesh::Spline> outline;
};

/// A shape with its default values; for an unknown name the null shape, which has no outline.
osg::ref_ptr<HoopShape> createHoopShape(std::string_view name);

/// The shapes that the menu offers, in its order. Painted hoops come from the brush instead.
std::vector<std::string> getHoopShapeNames();

} // namespace APQUENVARA
