#pragma once

#include "polyhedra/PS_Component.h"
#include "polyhedra/PS_FacePlane.h"
#include "polyhedra/PS_StellationSegment.h"
#include "polyhedra/PS_Symmetry.h"

namespace APQUENVARA {

/// A solid made of one face, read from a data file and repeated by the rotations of a symmetry template. The first face
/// looks along +z and is the one that the tools draw on. The polyhedron also keeps that face's stellation diagram.
///
/// Its nodes hang under a parent that it does not own, and which must outlive it.
class PS_Polyhedron : public osg::Referenced {
public:
    using FacePlanes = std::vector<osg::ref_ptr<PS_FacePlane>>;
    /// What `loadfromXML` returns. Each failure is reported.
    enum Result { loaded = 0, missingFile = 1, corruptedFile = 2, tooFewVertices = 3 };

    explicit PS_Polyhedron(std::string name) : name(std::move(name)) {}

    /// Reads the data file of the polyhedron's name and hangs the faces under `parentNode`. Gives 0, or 1 for a
    /// failure, after which the polyhedron has no faces and shows nothing.
    int initialize(osg::Group* parentNode);
    int loadfromXML(const std::string& path);

    const std::string& getName() const { return name; }
    const FacePlanes& getFacePlanes() const { return facePlanes; }
    /// The face that is drawn on, whatever its own `active` flag says. Both are null after a failed `initialize`.
    PS_FacePlane* getActiveFacePlane() const { return facePlanes.empty() ? nullptr : facePlanes.front().get(); }
    PS_FlatShape* getFaceShape() const { return faceShape.get(); }

    /// Shows or hides the faces' own shape; the component stays.
    void setVisible(bool value);
    void toggleVisibility() { setVisible(!visible); }
    bool isVisible() const { return visible; }

    /// Hangs the component under every face.
    void setComponent(PS_Component* component);
    /// "Single" shows the component on the first face alone, "Whole" and "Clip" on all active faces.
    void setComponentVisualizationStyle(const std::string& style);
    /// Makes every face active.
    void resetFacePlaneSymmetries();

    /// Makes the diagram anew: the lines in which the active faces' planes cut the first, and their crossings. Each
    /// kind is shown while its switch is on, so that rebuilding for one kind leaves the other as the menu tells it.
    void updateStellation();
    void setStellationSegmentsVisible(bool value);
    void setStellationPointsVisible(bool value);
    void toggleStellationSegmentsVisibility() { setStellationSegmentsVisible(!stellationSegmentsVisible); }
    void toggleStellationPointsVisibility() { setStellationPointsVisible(!stellationPointsVisible); }
    bool areStellationSegmentsVisible() const { return stellationSegmentsVisible; }
    bool areStellationPointsVisible() const { return stellationPointsVisible; }
    const auto& getStellationSegments() const { return stellationSegments; }
    const auto& getStellationPoints() const { return stellationPoints; }

    void load(const korvex::DOMNode* element);
    void save(korvex::DOMNode* element) const;

private:
    ~PS_Polyhedron() override;

    int readDescription(const korvex::XmlDocument& file, const std::string& path);
    void setFirstFace(const std::vector<osg::Vec3d>& vertices);
    void createFacePlanes();
    void unregisterFacePlanes();
    void setActiveFacePlanes(const std::string& indices);

    void createStellationSegments();
    /// Gives the points' places, more exactly than the points hold them.
    std::vector<osg::Vec3d> createStellationPoints();
    void fitStellationSegments(const std::vector<osg::Vec3d>& crossings);

    std::string name;
    bool visible = true;
    bool stellationSegmentsVisible = false;
    bool stellationPointsVisible = false;
    std::string componentVisualizationStyle;
    osg::Group* parent = nullptr;
    PS_Symmetry symmetry;
    double faceDistance = 0;
    osg::ref_ptr<PS_FlatShape> faceShape;
    FacePlanes facePlanes;
    std::vector<osg::ref_ptr<PS_StellationSegment>> stellationSegments;
    std::vector<osg::ref_ptr<PS_ControlPoint>> stellationPoints;
};

namespace PolyhedronFactory {

/// A polyhedron that is yet to be initialised; null, after an error line, for a name that is no polyhedron type.
osg::ref_ptr<PS_Polyhedron> getPolyhedron(const std::string& name);

} // namespace PolyhedronFactory

} // namespace APQUENVARA
