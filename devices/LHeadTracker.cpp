/*
 * Each `update` asks every unit for a report, feeds it to that unit's pose filter and sends the
 * first unit's pose through the pins. The setters write into the frames of the filters, which turn
 * reports into poses. The calls have an order: `openDevice` first, then `loadXMLParameters`, which
 * fills the frames and puts the units into demand mode, and only then `update`.
 */
#include "LHeadTracker.h"

#include <korvex/ReaderWriter.h>

#include <osg/Matrixf>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <thread>

namespace korvexDP_base {
namespace {

/// What the unit needs to find the receiver again after it was out of range.
constexpr std::chrono::milliseconds recoveryTime{200};

} // namespace

LHeadTracker::Model LHeadTracker::headTracker(const char* type, const char* caption, std::size_t unitCount) {
    // The unit's y is the host's z, and its z points down.
    const osg::Matrixd translation(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
    // The same change of axes as for positions, with all three signs turned.
    const osg::Matrixd rotation(-1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);
    return {type, caption, unitCount, translation, rotation};
}

// The number of units is fixed here and must be at least 1, because `units.front()` is used
// without a check.
LHeadTracker::LHeadTracker(Model model, std::string port)
    : Device(model.type, std::move(port)), model(model), units(model.unitCount) {}

LHeadTracker::LHeadTracker(std::string port)
    : LHeadTracker(headTracker("LHeadTracker", "Head Tracker", 1), std::move(port)) {}

LHeadTracker::LHeadTracker(std::string port1, std::string port2)
    : LHeadTracker(headTracker("LHeadTracker_Dual", "Head Tracker Dual", 2), std::move(port1)) {
    secondPortName = std::move(port2);
    std::printf("Logitech HeadTracker is set to %s and %s ...\n", getPortName().c_str(), secondPortName.c_str());
}

int LHeadTracker::openDevice() {
    // Gives 1 when all ports opened and 0 otherwise. The second is not tried once the first has
    // failed.
    return units.front().link.openPort(getPortName()) && (!isDual() || units.back().link.openPort(secondPortName));
}

int LHeadTracker::closeDevice() {
    std::printf("closing Logitech %s\n", model.caption);
    for (Unit& unit : units)
        unit.link.close();
    return 0;
}

bool LHeadTracker::loadXMLParameters(korvex::DOMNode* parameters) {
    using korvex::ReaderWriter::getVec3Value;
    // Until this is set the mapping is (0, 0, 0), and the Position pin would send only zeros.
    translateMapping = getVec3Value(parameters, "TranslateMapping", {1, 1, 1});
    setInitialPosition({getVec3Value(parameters, "OriginPosition"), 1});
    setInitialRotation({0, 0, 0, 1});
    setBaseT(model.baseTranslation);
    setBaseR(model.baseRotation);
    demandReport();
    return true;
}

void LHeadTracker::update() {
    scanAndSend();
}

std::optional<TrackerRecord> LHeadTracker::scanAndSend() {
    const auto record = units.front().scan();
    // The second unit's report is not returned; it keeps that unit's pose fresh for
    // `getTranslate`.
    if (isDual())
        units.back().scan();
    const PoseFilter& pose = units.front().pose;
    // Sent even when no report came, and then it is the pose the filter already held.
    positionPin.send({osg::componentMultiply(pose.position(), translateMapping)});
    orientationPin.send({pose.orientation()});
    return record;
}

std::optional<TrackerRecord> LHeadTracker::Unit::scan() {
    const auto record = link.singleReport();
    if (!record) {
        std::printf("X\n");
        return std::nullopt;
    }
    // This has to be asked before `take`, while the filter still knows the state before this
    // report. The wait holds up the whole `update` for 200 ms.
    if (pose.isOutOfRange() && !record->outOfRange)
        std::this_thread::sleep_for(recoveryTime);
    pose.take(*record);
    return record;
}

void LHeadTracker::demandReport() {
    std::printf("switched the control unit to the Demand reporting mode ....\n");
    for (Unit& unit : units)
        unit.link.demandReport();
}

void LHeadTracker::setBaseT(const osg::Matrixd& base) {
    for (Unit& unit : units)
        unit.pose.frame.baseTranslation = base;
}

void LHeadTracker::setBaseR(const osg::Matrixd& base) {
    for (Unit& unit : units)
        unit.pose.frame.baseRotation = base;
}

void LHeadTracker::resetBase(const osg::Matrixd& base) {
    setBaseT(base);
    for (Unit& unit : units)
        unit.pose.restart();
}

void LHeadTracker::setInitialPosition(const osg::Vec4f& first, const osg::Vec4f& second) {
    units.front().pose.frame.initialPosition = first;
    if (isDual())
        units.back().pose.frame.initialPosition = second;
}

void LHeadTracker::setInitialRotation(const osg::Vec4f& first, const osg::Vec4f& second) {
    units.front().pose.frame.initialRotation = first;
    if (isDual())
        units.back().pose.frame.initialRotation = second;
}

osg::Vec3f LHeadTracker::getTranslate() const {
    // With a single unit, back and front are the same, so its own position is given even while out
    // of range.
    return (units.front().pose.isOutOfRange() ? units.back() : units.front()).pose.position();
}

int LHeadTracker::getTranslate(float* xyz) const {
    return copyIfSingle(units.front().pose.position(), xyz);
}

int LHeadTracker::getRotate(float* xyz) const {
    return copyIfSingle(units.front().pose.angles(), xyz);
}

int LHeadTracker::copyIfSingle(const osg::Vec3f& values, float* xyz) const {
    // Compares the text of the type, so the dual tracker and the 3D mouse are both left out.
    if (std::string_view(model.type) == "LHeadTracker")
        std::copy_n(values.ptr(), osg::Vec3f::num_components, xyz);
    return 0;
}

osg::Vec4f LHeadTracker::getEuler(const osg::Matrixd& rotation) {
    const osg::Matrixf m(rotation);
    // Rounding can push the element slightly past 1 or -1, where `asin` would give NaN.
    const float sinY = osg::clampTo(-m(0, 2), -1.0f, 1.0f);
    const float aboutY = std::asin(sinY);
    // Looking straight along the axis, the other two turns are one.
    if (std::abs(sinY) == 1)
        return {std::atan2(-m(2, 1), m(1, 1)), aboutY, 0, 1};
    // A quarter turn about z has m(0, 1) = 1 and m(0, 0) = 0, which gives (0, 0, 1.571, 1). The
    // last 1 only fills the vector.
    return {std::atan2(m(1, 2), m(2, 2)), aboutY, std::atan2(m(0, 1), m(0, 0)), 1};
}

} // namespace korvexDP_base
