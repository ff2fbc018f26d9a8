/*
 * Ties together a hoop's shape, its drawn surface and its PhysX body. The HoopShape supplies one
 * spline, which serves both as the outline for snapping and as the line along which the surface
 * runs. A menu change to the shape goes through reshaped, which drops the body and has the strings
 * rebuilt; update makes a new body when it finds none. The hoop's pose is in art-area coordinates
 * and the body's in world coordinates, so updateActorPose, which writes to the body, and update,
 * which reads from it, both convert through AreaPose.
 */
#include "strings/Hoop.h"

#include "core/Diagnostics.h"
#include "strings/Counts.h"
#include "strings/Ctrl_StringSculptures.h"
#include "strings/PhysXManager.h"

#include <korvex/ReaderWriter.h>

#include <osg/Material>
#include <osgDB/ReadFile>

namespace APQUENVARA {
namespace {

using namespace korvex::ReaderWriter;

// This and the segment count below serve new hoops and also files that lack the entry.
constexpr double initialDiameter = 0.2;
constexpr int initialSegmentCount = 8;
constexpr double crossSectionTurn = 45;
constexpr unsigned crossSectionSteps = 5;
const osg::Vec4f white(1, 1, 1, 1);
/// A nudge, without which a balanced sculpture would never begin to move.
const osg::Vec3f initialVelocity(0.2F, 0, -1);

osg::ref_ptr<osg::Material> makeLacquer() {
    constexpr float shininess = 128;
    const osg::ref_ptr material = new osg::Material;
    // Lets the surface's vertex colours drive the diffuse part; otherwise the material's own
    // diffuse colour would hide them.
    material->setColorMode(osg::Material::DIFFUSE);
    material->setSpecular(osg::Material::FRONT_AND_BACK, white);
    material->setShininess(osg::Material::FRONT_AND_BACK, shininess);
    return material;
}

} // namespace

Hoop::Hoop(Ctrl_StringSculptures& owner, osg::ref_ptr<HoopShape> shape)
    : owner(owner), crossSectionPolygon(new loftmesh::RegularPolygonSpline(1, initialSegmentCount, crossSectionTurn)),
      diameterGen(new loftmesh::ConstantDiameterGen(initialDiameter)),
      sectorColorGen(new loftmesh::SectorColorGen(white)) {
    setName("Hoop");
    setHoopShape(std::move(shape));
    buildSurface();
    // The axes start switched off. If the file cannot be read the switch stays empty, and dressFor
    // has nothing to show.
    if (const osg::ref_ptr<osg::Node> axes = osgDB::readRefNodeFile("data/models/axes.osg"))
        axesSwitch->addChild(axes, false);
    addChild(axesSwitch);
}

void Hoop::buildSurface() {
    surface->setCrossSectionSpline(
        new loftmesh::InterpolatedSpline(new loftmesh::LinearInterpolator, crossSectionSteps, crossSectionPolygon));
    surface->setDiameterGenerator(diameterGen);
    surface->setRFGenerator(new loftmesh::RMFrame);
    surface->setColorGenerator(constantColorGen);
    surface->addUpdateCallback(highlightCallback);
    surface->getOrCreateStateSet()->setAttributeAndModes(makeLacquer());
    addChild(surface);
}

// The outline and the surface must use the spline of the same shape, so a shape should be replaced
// only through here.
void Hoop::setHoopShape(osg::ref_ptr<HoopShape> shape) {
    hoopShape = std::move(shape);
    outline.set(hoopShape->getSpline());
    surface->setLeadingSpline(hoopShape->getSpline());
}

// The points are in the hoop's own coordinates. There are none while the hoop is still being
// painted.
loftmesh::Points Hoop::getOutline() const {
    return outline ? outline->getPoints()->asVector() : loftmesh::Points();
}

loftmesh::Points Hoop::getSnapPoints() {
    if (!snapPose || snapPose->position != getPosition() || snapPose->orientation != getOrientation()) {
        snapPose = {getPosition(), getOrientation()};
        snapPoints.clear();
        for (const osg::Vec3f& point : getOutline())
            snapPoints.push_back(getPosition() + getOrientation() * point);
    }
    return snapPoints;
}

loftmesh::Points Hoop::getDistinctSnapPoints() {
    return getSnapPoints().first(outline ? outline->getDistinctPoints().size() : 0);
}

void Hoop::dressFor(int toolType) {
    if (toolType == ToolType::Selector)
        surface->setColorGenerator(sectorColorGen);
    else
        surface->setColorGenerator(constantColorGen);
    if (toolType == ToolType::Rotation)
        axesSwitch->setAllChildrenOn();
    else
        axesSwitch->setAllChildrenOff();
}

void Hoop::createActor() {
    // Overwrites `actor` without releasing it, so there must be none yet; update checks that.
    actor = PhysXManager::getInstance().createHoopActor(*this, initialVelocity);
    if (!actor)
        printError("Hoop::createActor", "Failed to create PhysX actor!");
}

void Hoop::releaseActor() {
    if (actor)
        PhysXManager::getInstance().releaseHoopActor(*actor);
    // Makes a second call harmless and tells update to create a new body.
    actor = nullptr;
}

void Hoop::updateActorPose() {
    if (!actor)
        return;
    const AreaPose area = getQVAreaPose();
    actor->setGlobalPosition(area.toWorld(getPosition()));
    actor->setGlobalOrientationQuat(area.toWorld(getOrientation()));
    // Clears the speed from before the move, so that the hoop does not carry on with it from its
    // new place.
    actor->setLinearVelocity({});
}

void Hoop::update() {
    // If creation fails, the pose is left alone and the next call tries again.
    if (!actor)
        createActor();
    if (!actor)
        return;
    const AreaPose area = getQVAreaPose();
    setPosition(area.toLocal(osg::Vec3f(actor->getGlobalPosition())));
    setRotation(area.toLocal(actor->getGlobalOrientationQuat()));
}

void Hoop::createMenuStructure(korvexUtils::Menu& parent) {
    korvexUtils::Menu& menu = parent.addMenu("", "");
    // While a simulation runs, the menu offers no entry that would reshape the hoop and so release
    // its body.
    if (PhysXManager::getInstance().isSimulating())
        return menu.addItem("disabled", "Settings disabled", MenuColour::spacer);

    hoopShape->createMenu(menu);
    menu.addSlider("diameter", "Diameter", 0.1, 0.6, getDiameter(), false, MenuColour::ordinary);
    menu.addSlider("segmentCount", "Segment Count", 3, 30, crossSectionPolygon->getSegmentCount(), true,
                   MenuColour::ordinary);
    menu.addItem("colorChoose", "Choose Color...", MenuColour::ordinary);
    menu.addItem("duplicate", "Duplicate", MenuColour::ordinary);
}

void Hoop::GUIItemClicked(const std::string& id) {
    // The hoop's own ids are tried before the shape's, so a shape must not reuse them. The same
    // holds for the sliders.
    if (id == "colorChoose")
        colorPickerPin.request({getSenderString()});
    else if (id == "duplicate")
        duplicate();
    else if (hoopShape->itemClicked(id))
        reshaped();
}

void Hoop::GUISliderChanged(const std::string& id, float value) {
    // A repeated value stops here and costs neither a new body nor new strings.
    if (!sliderFilter.hasValueChanged(id, value))
        return;
    if (id == "diameter")
        diameterGen->setDiameterValue(value);
    else if (id == "segmentCount")
        setSegmentCount(value);
    else if (!hoopShape->sliderChanged(id, value))
        return;
    reshaped();
}

void Hoop::duplicate() {
    Hoop& copy = owner.addHoop(hoopShape->clone());
    copy.setColor(getColor());
    copy.diameterGen->setDiameterValue(getDiameter());
}

void Hoop::setSegmentCount(double count) {
    // Slider and file values both pass through here: 300 from a file becomes 256, with an error
    // line.
    crossSectionPolygon->setSegmentCount(cornerCounts.admit(count, "Hoop::setSegmentCount", "SegmentCount"));
}

void Hoop::reshaped() {
    // The body was made for the old shape, so it cannot be kept.
    releaseActor();
    owner.updateScene();
}

int Hoop::load(const korvex::DOMNode* element) {
    // The shape is made first, from the name that save wrote, because it then reads its own
    // entries from the same element.
    setHoopShape(createHoopShape(getStringValue(element, "HoopShape")));
    hoopShape->load(element);
    diameterGen->setDiameterValue(getDoubleValue(element, "Diameter", initialDiameter));
    setSegmentCount(getDoubleValue(element, "SegmentCount", initialSegmentCount));
    setPosition(getVec3Value(element, "Position"));
    setRotation(getQuatValue(element, "Orientation"));
    setColor(getVec4Value(element, "Color"));
    return 0;
}

void Hoop::save(korvex::DOMNode* element) {
    appendElementAndVec3Value(element, "Position", getPosition());
    appendElementAndQuatValue(element, "Orientation", getOrientation());
    appendElementAndVec4Value(element, "Color", getColor());
    appendElementAndStringValue(element, "HoopShape", hoopShape->getName());
    appendElementAndDoubleValue(element, "Diameter", getDiameter());
    // The file holds a whole number; the cast drops any fraction.
    appendElementAndIntValue(element, "SegmentCount", static_cast<int>(crossSectionPolygon->getSegmentCount()));
    hoopShape->save(element);
}

} // namespace APQUENVARA
