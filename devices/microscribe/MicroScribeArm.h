#pragma once

#include "microscribe/ArmGeometry.h"
#include "microscribe/HciState.h"

namespace korvexDP_base {

enum class AngleUnit { Radians, Degrees };

/// A six-joint digitizing arm: learns its shape from the arm itself and from the tip file MSTIP.DAT in the working
/// directory, and turns each report into the pose of the stylus. The values stay as they are between reports.
class MicroScribeArm {
public:
    struct Settings {
        LengthUnit lengthUnit = LengthUnit::Millimetres;
        AngleUnit angleUnit = AngleUnit::Radians;
        OrientationConvention convention = OrientationConvention::XyzFixed;
        bool reportTimeStamp = false;
        int analogChannels = 0;
    };
    Settings settings; ///< To be changed before `connect`.

    void setDefaults() { settings = {}; }
    /// From now on the failures of the link are printed.
    void installErrorHandlers();

    HciResult connect(const std::string& portName);
    void disconnect() { hci.endSession(); }

    void requestStylus();
    /// True when no report is on its way.
    bool isIdle() const { return hci.isIdle(); }
    /// Takes what has arrived of the requested report, and never waits.
    HciResult pollStylus() { return follow(hci.checkPacket()); }
    /// Requests a report and waits for it.
    HciResult readStylus6DOF();

    osg::Vec3f getStylusPosition() const { return {tip(0, 3), tip(1, 3), tip(2, 3)}; }
    osg::Vec3f getStylusAngles() const;
    float getTipMatrixElement(int row, int column) const { return tip(row, column); }
    int getButtons() const { return hci.readings().buttons; }

private:
    HciResult readConfiguration();
    HciResult readEncoderMaxima();
    HciResult readGeometry();
    HciResult follow(HciResult packet);
    void computeStylus6DOF();

    HciState hci;
    ArmGeometry geometry;
    std::array<int, jointCount> encoderMaxima{};
    JointAngles jointAngles{};
    osg::Matrixf tip;
};

} // namespace korvexDP_base
