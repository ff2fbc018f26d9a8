#pragma once

#include "ultrasonic/ControlUnit.h"
#include "ultrasonic/PoseFilter.h"

#include <korvex/Device.h>
#include <korvex/Pins.h>

#include <vector>

namespace korvexDP_base {

/// An ultrasonic head tracker on a serial port. Each frame it asks for one report, waits for it, and sends the pose,
/// changed or not. Parameters: TranslateMapping and OriginPosition.
class LHeadTracker : public korvex::Device {
public:
    explicit LHeadTracker(std::string port = {});
    /// Two control units. The pins carry the first one's pose; `getTranslate` falls back on the second.
    LHeadTracker(std::string port1, std::string port2);

    int openDevice() override;
    int closeDevice() override;
    /// Also puts the units into demand mode, so the device must be open by then.
    bool loadXMLParameters(korvex::DOMNode* parameters) override;
    void update() override;

    void demandReport();
    void setSlaveTransmitterType(unsigned char type) { units.front().link.setSlaveTransmitterType(type); }

    /// The changes of axes for positions and for quaternions; see PoseFilter::Frame.
    void setBaseT(const osg::Matrixd& base);
    void setBaseR(const osg::Matrixd& base);
    /// As setBaseT, and measures changes from the next report on.
    void resetBase(const osg::Matrixd& base);
    void setInitialPosition(const osg::Vec4f& both) { setInitialPosition(both, both); }
    void setInitialPosition(const osg::Vec4f& first, const osg::Vec4f& second);
    void setInitialRotation(const osg::Vec4f& both) { setInitialRotation(both, both); }
    void setInitialRotation(const osg::Vec4f& first, const osg::Vec4f& second);

    /// The position before it is scaled: the first unit's, or the second's while the first is out of range.
    osg::Vec3f getTranslate() const;
    /// The rotation in the host's axes. No turn with two units.
    osg::Quat getRotateQ() const { return isDual() ? osg::Quat() : units.front().pose.orientation(); }
    osg::Matrixd getRotateM() const { return osg::Matrixd(getRotateQ()); }
    /// Copy the position before it is scaled, or the pitch, yaw and roll in degrees, into `xyz`. Only a single head
    /// tracker does; the others leave the three floats as they were. Always 0.
    int getTranslate(float* xyz) const;
    int getRotate(float* xyz) const;
    /// Always (0, 0, 0): the angles are had through getRotate(float*).
    osg::Vec3f getRotate() const { return {}; }
    osg::Vec3f getRotateA() const { return {}; }
    /// The pose is shown by the pins alone.
    void printPos() const {}

    /// The turns about x, y and z, in radians, that give a rotation matrix.
    static osg::Vec4f getEuler(const osg::Matrixd& rotation);

protected:
    /// What tells apart the devices that share the control unit.
    struct Model {
        const char* type;
        const char* caption;
        std::size_t unitCount;
        osg::Matrixd baseTranslation;
        osg::Matrixd baseRotation;
    };
    LHeadTracker(Model model, std::string port);

    /// Reads a report of each unit and sends the pose. Gives the first unit's report, if it came.
    std::optional<TrackerRecord> scanAndSend();

private:
    struct Unit {
        ControlUnit link;
        PoseFilter pose;

        std::optional<TrackerRecord> scan();
    };

    static Model headTracker(const char* type, const char* caption, std::size_t unitCount);
    bool isDual() const { return units.size() > 1; }
    /// Copies the three values when this is a single head tracker.
    int copyIfSingle(const osg::Vec3f& values, float* xyz) const;

    korvex::OutputPin<korvex::MessageVec3> positionPin{*this, "Position"};
    korvex::OutputPin<korvex::MessageQuat> orientationPin{*this, "Orientation"};

    Model model;
    std::vector<Unit> units;
    std::string secondPortName;
    osg::Vec3f translateMapping;
};

} // namespace korvexDP_base
