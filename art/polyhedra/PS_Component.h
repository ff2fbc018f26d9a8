#pragma once

#include "polyhedra/PS_ControlPoint.h"
#include "polyhedra/PS_FlatShape.h"

#include <korvexUtils/Menu.h>

#include <osg/MatrixTransform>

namespace APQUENVARA {

/// The relief that the user draws on a face: a closed contour, extruded into a slab and repeated about the face's
/// centre. One node hangs under all the faces of a layer; its points are in a face plane's coordinates.
///
/// Drawn points become control points, those a contour, and that the slab. All of it happens in `update`, which must
/// follow every change of points.
class PS_Component : public osg::MatrixTransform {
public:
    using ControlPoints = std::vector<osg::ref_ptr<PS_ControlPoint>>;

    explicit PS_Component(double height);

    /// Hangs the marks of the drawn points and of the control points under the first parent, so that one face has them.
    void attachPointGroups();

    /// Adds a point to the stroke that the next update turns into a ribbon.
    void addMidlePoint(const osg::Vec3f& position);
    /// Before the point at `index`, which may be the number of points.
    void insertControlPoint(std::size_t index, const osg::Vec3f& position, InterpolationType type);
    /// From `first` up to, but without, `last`.
    void removeControlPoints(std::size_t first, std::size_t last);
    /// With fewer than three control points the contour and the slab stay as they are.
    void update();

    /// In the order of the contour.
    const ControlPoints& getControlPoints() const { return controlPoints; }
    /// Changes whenever a control point comes or goes, and with it what an index means.
    unsigned getListRevision() const { return listRevision; }
    /// The closed curve of the last update, which ends with its first point. Null until there is one.
    const osg::Vec3Array* getContour() const { return contour.get(); }

    double getHeight() const { return height; }
    void setHeight(double value);
    /// An order out of range is reported and clamped.
    void setSymmetryOrder(int order);
    /// With the central part the repeats are joined into one contour; without, each is a slab of its own.
    void setCentralPart(bool value);
    void toggleCentralPart() { setCentralPart(!centralPart); }
    void setInterpolationSteps(int steps);

    void setColoringType(ColoringType type);
    /// The array stays shared with the caller, who hands it over again after changing it. It may be empty.
    void setColors(osg::ref_ptr<osg::Vec4Array> colors) { shape->setColors(std::move(colors)); }
    osg::ref_ptr<osg::Vec4Array> getColors() const { return shape->getColors(); }

    bool areControlPointsVisible() const { return controlPointsVisible; }
    void setControlPointsVisible(bool visible);
    void toggleControlPointsVisibility() { setControlPointsVisible(!controlPointsVisible); }

    osg::ref_ptr<korvexUtils::Menu> createMenu() const;
    /// Stops, after an error line, at the first section that is missing.
    void load(const korvex::DOMNode* element);
    void save(korvex::DOMNode* element) const;

private:
    void processMidlePoints();
    std::size_t findInsertIndex(const osg::Vec3f& start) const;
    void createControlPointsfromMidlePoints(const std::vector<osg::Vec3f>& stroke, std::size_t index);
    void adoptControlPoint(std::size_t index, osg::ref_ptr<PS_ControlPoint> point);
    osg::ref_ptr<osg::Vec3Array> interpolateContour() const;

    void loadParameters(const korvex::DOMNode* parameters);
    void loadColors(const korvex::DOMNode* list);
    void loadControlPoints(const korvex::DOMNode* list);

    bool centralPart = true;
    bool controlPointsVisible = true;
    double height;
    int symmetryOrder = 3;
    unsigned interpolationSteps = 1;
    ColoringType coloringType = ColoringType::Single;
    std::vector<osg::Vec3f> midlePoints;
    ControlPoints controlPoints;
    unsigned listRevision = 0;
    osg::ref_ptr<osg::Vec3Array> contour;
    osg::ref_ptr<PS_FlatShape> shape;
    osg::ref_ptr<osg::Group> symmetryCopies = new osg::Group;
    osg::ref_ptr<osg::Group> midlePointBoxes = new osg::Group;
    osg::ref_ptr<osg::Group> controlPointBoxes = new osg::Group;
};

} // namespace APQUENVARA
