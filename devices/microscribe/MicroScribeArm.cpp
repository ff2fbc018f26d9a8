/*
 * Connects to the arm, loads its encoder ranges and geometry, and turns reported encoder counts
 * into joint angles and then into the matrix of the tip. A report can be polled or waited for, and
 * both ways end in follow(), which recomputes the pose only after a complete packet. connect()
 * must succeed first, because the angles depend on the maxima and the geometry that it reads.
 */
#include "microscribe/MicroScribeArm.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace korvexDP_base {
namespace {

using enum HciResult;

constexpr const char* tipFileName = "MSTIP.DAT";
constexpr std::string_view parameterFormat = "Format DH0.5";
/// The upper arm and the wrist, of three joints each, move only when all their encoders were reported.
constexpr std::size_t jointsPerGroup = 3;

// Returns the result unchanged, so a printed failure stands and connect() does not retry.
HciResult printResult(HciResult result) {
    std::printf("\n%s\n", toString(result));
    return result;
}

} // namespace

void MicroScribeArm::installErrorHandlers() {
    for (const HciResult result : {BadPortNumber, CannotOpenPort, NoHci, CannotBegin, TimedOut, CorruptedPacket})
        hci.errorHandlers[result] = printResult;
}

HciResult MicroScribeArm::connect(const std::string& portName) {
    // Starting from TryAgain makes the loop run at least once. It repeats for as long as an error
    // handler answers TryAgain.
    HciResult result = TryAgain;
    while (result == TryAgain)
        result = hci.connect(portName);
    return result == Success ? readConfiguration() : result;
}

HciResult MicroScribeArm::readConfiguration() {
    // The texts come first because readGeometry() looks at the comment and the parameter format
    // among them.
    HciResult result = hci.getStrings();
    if (result == Success)
        result = readEncoderMaxima();
    return result == Success ? readGeometry() : result;
}

HciResult MicroScribeArm::readEncoderMaxima() {
    hci.simpleRequest(HciCommand::Configuration);
    if (const HciResult result = hci.waitForPacket(); result != Success)
        return result;
    const auto& configuration = hci.readings().configuration;
    // A complete packet need not carry a configuration.
    if (!configuration)
        return hci.handleError(CorruptedPacket);
    encoderMaxima = configuration->encoderMaxima;
    return Success;
}

HciResult MicroScribeArm::readGeometry() {
    std::vector<std::uint8_t> block, extendedBlock;
    HciResult result = hci.getConfigBlock(block);
    if (result == Success && hci.getString(HciCommand::Comment).find("Beta") != std::string::npos)
        result = hci.getExtConfigBlock(extendedBlock);
    if (result != Success)
        return result;

    // The extended block is empty unless the arm's comment contains "Beta". The geometry is
    // replaced only after both checks, so BadFormat leaves the old one in place.
    const auto decoded = ArmGeometry::decode(block, extendedBlock, settings.lengthUnit);
    if (!decoded || hci.getString(HciCommand::ParameterFormat) != parameterFormat)
        return BadFormat;
    geometry = *decoded;
    std::ifstream tipFile(tipFileName);
    geometry.applyTipFile(tipFile, settings.lengthUnit);
    return Success;
}

void MicroScribeArm::requestStylus() {
    hci.requestReport(settings.reportTimeStamp, settings.analogChannels, jointCount);
}

HciResult MicroScribeArm::readStylus6DOF() {
    requestStylus();
    return follow(hci.waitForPacket());
}

HciResult MicroScribeArm::follow(HciResult packet) {
    if (packet == Success)
        computeStylus6DOF();
    return packet;
}

void MicroScribeArm::computeStylus6DOF() {
    const std::vector<int>& counts = hci.readings().encoders;
    // Rounded down to whole groups: 5 counts move the first three joints, 2 move none, and the
    // other joints keep their last angles.
    const std::size_t reported = std::min(counts.size() / jointsPerGroup * jointsPerGroup, jointCount);
    for (std::size_t joint = 0; joint < reported; ++joint) {
        // With a maximum of 4095, a turn has 4096 counts: a count of 1024 gives a quarter turn,
        // and the mask below wraps 4096 to 0.
        const float radiansPerCount = 2 * std::numbers::pi_v<float> / static_cast<float>(encoderMaxima[joint] + 1);
        jointAngles[joint] = static_cast<float>(counts[joint] & encoderMaxima[joint]) * radiansPerCount;
    }
    tip = geometry.tipMatrix(jointAngles);
}

osg::Vec3f MicroScribeArm::getStylusAngles() const {
    const osg::Vec3f radians = anglesOf(tip, settings.convention);
    return settings.angleUnit == AngleUnit::Degrees ? radians * osg::RadiansToDegrees(1.0f) : radians;
}

} // namespace korvexDP_base
