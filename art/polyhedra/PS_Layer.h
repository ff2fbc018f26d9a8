#pragma once

#include "polyhedra/PS_Polyhedron.h"

namespace APQUENVARA {

/// One shell of a sculpture: a polyhedron and the component on its faces, scaled and turned about the centre.
class PS_Layer : public osg::MatrixTransform {
public:
    /// A name that is no polyhedron type, or a data file that fails, is reported and gives a layer that shows nothing.
    explicit PS_Layer(const std::string& polyhedronName);

    const std::string& getPolyhedronName() const { return polyhedronName; }
    /// Null when the name is no polyhedron type.
    PS_Polyhedron* getPolyhedron() const { return polyhedron.get(); }
    PS_Component& getComponent() const { return *component; }
    /// The face that the tools draw on; null in a layer that shows nothing.
    PS_FacePlane* getActiveFacePlane() const { return polyhedron ? polyhedron->getActiveFacePlane() : nullptr; }

    /// The active layer shows its control points.
    void activate() { component->setControlPointsVisible(true); }
    void deactivate() { component->setControlPointsVisible(false); }

    double getScale() const { return scale; }
    void setScale(double value);

    double getOpacity() const { return opacity; }
    /// Makes the faces translucent. At one half and below the whole layer is hidden.
    void setOpacity(double value);

    osg::ref_ptr<korvexUtils::Menu> createMenu() const;
    void load(const korvex::DOMNode* element);
    void save(korvex::DOMNode* element) const;

private:
    std::string polyhedronName;
    osg::Quat orientation;
    double scale = 1;
    double opacity = 1;
    osg::ref_ptr<PS_Component> component;
    osg::ref_ptr<PS_Polyhedron> polyhedron;
};

} // namespace APQUENVARA
