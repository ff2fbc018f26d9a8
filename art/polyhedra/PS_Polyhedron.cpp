/*
 * Builds a polyhedron from a description that gives the vertices of one face and names a symmetry
 * template. That face is turned to the front and flattened into a shape, and each rotation of the
 * symmetry then yields a face plane carrying that same shape. The reading steps must finish before
 * the planes are made, since they supply the distance, shape and symmetry. A face's index is its
 * place in the order of the rotations, and saved files refer to faces by it.
 */
#include "polyhedra/PS_Polyhedron.h"

#include "core/Diagnostics.h"
#include "polyhedra/NodeMasks.h"
#include "polyhedra/PolyhedronTypes.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>
#include <korvex/World.h>

#include <fstream>

namespace APQUENVARA {

using namespace korvex::ReaderWriter;

namespace {

/// The rotation that carries the normal of the face to +z, by way of +y. The normal must not point below the horizon.
osg::Quat turnToFront(const std::vector<osg::Vec3d>& face) {
    // Uses the first two edges, so the first three vertices must not lie on one line, and their
    // order decides which way the normal points.
    const osg::Vec3d normal = (face[1] - face[0]) ^ (face[2] - face[1]);
    osg::Vec3d axis = osg::Vec3d(osg::Y_AXIS) ^ normal;
    // normalize returns the length from before, which is the sine part, and the y component is the
    // cosine part, both scaled by the normal's length. A normal of (0, 1, 1) gives axis +x and
    // atan2(1, 1), 45 degrees. A normal along +y gives a zero axis and angle 0, hence no first
    // turn.
    const double angle = std::atan2(axis.normalize(), std::abs(normal.y()));
    // OSG applies the left rotation first: the normal goes to +y, and the quarter turn about x
    // then takes +y to +z.
    return osg::Quat(-angle, axis) * osg::Quat(osg::PI_2, osg::X_AXIS);
}

} // namespace

osg::ref_ptr<PS_Polyhedron> PolyhedronFactory::getPolyhedron(const std::string& name) {
    if (isPolyhedronType(name))
        return new PS_Polyhedron(name);
    printError("PolyhedronFactory::getPolyhedron", "Polyhedron: '" + name + " is not defined.");
    return nullptr;
}

PS_Polyhedron::~PS_Polyhedron() {
    unregisterFacePlanes();
}

int PS_Polyhedron::initialize(osg::Group* parentNode) {
    parent = parentNode;
    const auto path = symmetryFilePath(name + ".xml");
    // On failure no face planes are made, so the loops over them elsewhere simply have nothing to
    // do.
    if (!path || loadfromXML(*path) != loaded) {
        printError("PS_Polyhedron::initialize", "ERROR during loading");
        return 1;
    }
    createFacePlanes();
    return 0;
}

int PS_Polyhedron::loadfromXML(const std::string& path) {
    // Opened only to see whether the file can be read, so that this case gets a return code of its
    // own, apart from a parse error.
    if (!std::ifstream(path)) {
        printError("PS_Polyhedron::loadfromXML", "ERROR in loading file: '" + path + "' - file doesn't exists");
        return missingFile;
    }
    korvex::logger.noticeLog("Loading polyhedron from file: %s", path.c_str());
    try {
        return readDescription(korvex::XmlDocument::parseFile(path), path);
    } catch (const korvex::XmlError& error) {
        printError("PS_Polyhedron::loadfromXML", error.what());
        return corruptedFile;
    }
}

int PS_Polyhedron::readDescription(const korvex::XmlDocument& file, const std::string& path) {
    // Reports and returns the code in one go, so that each check can end the reading with a single
    // statement.
    const auto corrupted = [&](const char* missing) {
        printError("PS_Polyhedron::loadfromXML", " File: " + path + " is corrupted - " + missing + " node not found");
        return corruptedFile;
    };
    const auto heads = documentElements(file, "Head");
    if (heads.empty())
        return corrupted("Head");
    const std::string templateName = getStringValue(heads.front(), "TemplateName", "none");
    // The default doubles as the sign of absence, so a template actually called "none" is refused
    // too.
    if (templateName == "none")
        return corrupted("TemplateName");
    // A template that fails has said so, and gives fewer faces or none.
    if (const auto templatePath = symmetryFilePath(templateName))
        symmetry.loadTemplate(*templatePath);

    std::vector<osg::Vec3d> vertices;
    for (const korvex::DOMNode* vertex : documentElements(file, "Vertex"))
        vertices.push_back(findValue<osg::Vec3d>(vertex, "Vertex").value_or(osg::Vec3d()));
    if (vertices.size() < 3) {
        printError("PS_Polyhedron::loadfromXML",
                   "Polyhedron face has defined only: " + std::to_string(vertices.size()) + "vertices.");
        return tooFewVertices;
    }
    setFirstFace(vertices);
    return loaded;
}

void PS_Polyhedron::setFirstFace(const std::vector<osg::Vec3d>& vertices) {
    constexpr double enlargement = 1.5;
    const osg::Quat turn = turnToFront(vertices);
    // The axes take the same turn as the face; otherwise the rotations made from them would not
    // fit the turned vertices. The template has to be loaded by now.
    symmetry.rotateAxes(turn);
    // After the turn the vertices of a flat face share one z, so the first is enough.
    faceDistance = (turn * vertices.front()).z() * enlargement;

    const osg::ref_ptr outline = new osg::Vec3Array;
    for (const osg::Vec3d& vertex : vertices) {
        // Outline and distance grow by the same factor, which keeps the faces meeting as
        // described. A turned vertex (2, 1, 4) becomes (3, 1.5, 0) with distance 6; its z is
        // dropped because the face plane supplies that offset.
        const osg::Vec3d placed = turn * vertex * enlargement;
        outline->push_back(osg::Vec3d(placed.x(), placed.y(), 0));
    }
    faceShape = new PS_FlatShape(0, false, true);
    // Has to precede setPoints. With thickness 0 the shape is its bottom alone, which must face
    // +z.
    faceShape->setFlipped(true);
    faceShape->setPoints(outline);
}

void PS_Polyhedron::createFacePlanes() {
    for (const osg::Quat& rotation : symmetry.makeRotations()) {
        const osg::ref_ptr face = new PS_FacePlane(faceDistance, rotation);
        // Each registration here is undone by unregisterFacePlanes when the polyhedron is
        // destroyed.
        korvex::world().getScenePtr()->registerEnvironmentObject(face);
        face->setFaceShape(faceShape);
        facePlanes.push_back(face);
        parent->addChild(face);
    }
}

void PS_Polyhedron::unregisterFacePlanes() {
    // Asks for a pointer because the world may no longer exist, in which case there is nothing to
    // unregister from.
    if (korvex::World* world = korvex::World::instance())
        for (const auto& face : facePlanes)
            world->getScenePtr()->unregisterEnvironmentObject(face);
}

void PS_Polyhedron::setVisible(bool value) {
    // Remembered even when loading left no face shape, so that save still writes the chosen value.
    visible = value;
    if (faceShape)
        setNodeVisible(faceShape, visible);
}

void PS_Polyhedron::setComponent(PS_Component* component) {
    for (const auto& face : facePlanes)
        face->addComponent(component);
    // Comes after the loop because the point groups go under the component's first parent, which
    // it gains there.
    component->attachPointGroups();
}

void PS_Polyhedron::setComponentVisualizationStyle(const std::string& style) {
    if (style != "Single" && style != "Whole" && style != "Clip") {
        componentVisualizationStyle = "Single";
        printError("PS_Polyhedron::setComponentVisualizationStyle", "Unsupported style: " + style);
        return;
    }
    componentVisualizationStyle = style;
    // Face 0 is left out, so it keeps its copy in every style. "Whole" and "Clip" have the same
    // effect here, and inactive faces ignore the call.
    for (std::size_t index = 1; index < facePlanes.size(); ++index)
        facePlanes[index]->setComponentVisible(style != "Single");
}

void PS_Polyhedron::resetFacePlaneSymmetries() {
    for (const auto& face : facePlanes)
        face->setActive(true);
}

void PS_Polyhedron::load(const korvex::DOMNode* element) {
    printError("PS_Polyhedron::load", "Not fully implemented, yet");
    const korvex::DOMNode* parameters = findNodeByName(element, "Parameters");
    if (!parameters) {
        printError("PS_Polyhedron::load", "'Parameters' node missing.");
        return;
    }
    setVisible(getBoolValue(parameters, "Visible", false));
    // Must run before the style is set, because activating a face also shows its copy. In the
    // other order, "Single" would hide the copy on face 3 and the activation would show it again.
    setActiveFacePlanes(getStringValue(parameters, "ActiveFacePlanes"));
    setComponentVisualizationStyle(getStringValue(parameters, "ComponentVisibility", "Whole"));
}

void PS_Polyhedron::setActiveFacePlanes(const std::string& indices) {
    for (const auto& face : facePlanes)
        face->setActive(false);
    for (const std::string& piece : splitString(indices, ' ')) {
        // Text that is no number becomes -1 and fails the range check like any other bad index.
        // Blank pieces, such as one after the trailing space that save writes, are passed over
        // without a message.
        const int index = stringToInt(piece, -1);
        if (index >= 0 && index < std::ssize(facePlanes))
            facePlanes[index]->setActive(true);
        else if (!korvex::trimmed(piece).empty())
            printError("PS_Polyhedron::load", "'" + piece + "' names no face plane and is skipped");
    }
}

void PS_Polyhedron::save(korvex::DOMNode* element) const {
    printError("PS_Polyhedron::save", "Not fully implemented, yet");
    std::string activeFaces;
    // With faces 0 and 2 active this gives "0 2 ", the form that setActiveFacePlanes splits at the
    // spaces.
    for (int index = 0; index < std::ssize(facePlanes); ++index)
        if (facePlanes[index]->isActive())
            activeFaces += intToString(index) + ' ';

    korvex::DOMNode* parameters = appendElement(element, "Parameters");
    appendElementAndStringValue(parameters, "Identification", name);
    appendElementAndBoolValue(parameters, "Visible", visible);
    appendElementAndStringValue(parameters, "ComponentVisibility", componentVisualizationStyle);
    appendElementAndStringValue(parameters, "ActiveFacePlanes", activeFaces);
}

} // namespace APQUENVARA
