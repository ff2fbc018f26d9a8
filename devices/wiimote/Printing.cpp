/*
 * Writes the state and events of a Wii remote to the standard output as text. The functions read
 * the record they are given and keep nothing between calls. For an expansion,
 * printExpansionControls picks the print overload that fits the type held in the variant, and the
 * overloads share printPressed, each with its own table of button names.
 */
#include "wiimote/Printing.h"

#include <cstdio>

namespace korvexDP_base {
namespace {

using namespace wiiuse;

// The tables set the order in which pressed buttons are listed. A button without an entry is not
// shown.
constexpr ButtonName nunchukButtons[] = {{Nunchuk::C, "C"}, {Nunchuk::Z, "Z"}};

constexpr ButtonName classicButtons[] = {
    {Classic::ZL, "ZL"},       {Classic::B, "B"},       {Classic::Y, "Y"},          {Classic::A, "A"},
    {Classic::X, "X"},         {Classic::ZR, "ZR"},     {Classic::Left, "LEFT"},    {Classic::Up, "UP"},
    {Classic::Right, "RIGHT"}, {Classic::Down, "DOWN"}, {Classic::FullL, "FULL L"}, {Classic::Minus, "MINUS"},
    {Classic::Home, "HOME"},   {Classic::Plus, "PLUS"}, {Classic::FullR, "FULL R"},
};

constexpr ButtonName guitarButtons[] = {
    {Guitar::StrumUp, "Strum Up"}, {Guitar::StrumDown, "Strum Down"},
    {Guitar::Yellow, "Yellow"},    {Guitar::Green, "Green"},
    {Guitar::Blue, "Blue"},        {Guitar::Red, "Red"},
    {Guitar::Orange, "Orange"},    {Guitar::Plus, "Plus"},
    {Guitar::Minus, "Minus"},
};

void printHeading(const char* subject, const wiimote_t& remote) {
    std::printf("\n\n--- %s [wiimote id %i] ---\n", subject, remote.id);
}

// Prints one line for each button held, and nothing at all when none is.
void printPressed(const char* expansion, unsigned buttons, std::span<const ButtonName> names) {
    for (const auto& [bit, name] : names)
        if (buttons & bit)
            std::printf("%s: %s pressed\n", expansion, name);
}

// With no expansion the variant holds monostate, and std::visit needs an overload for that too.
void print(std::monostate) {}

void print(const Nunchuk& nunchuk) {
    printPressed("Nunchuk", nunchuk.buttons, nunchukButtons);
    // Unlike the buttons, the angles and the joystick are printed on every call, even at rest.
    std::printf("nunchuk roll  = %f\n", nunchuk.orientation.roll);
    std::printf("nunchuk pitch = %f\n", nunchuk.orientation.pitch);
    std::printf("nunchuk yaw   = %f\n", nunchuk.orientation.yaw);
    std::printf("nunchuk joystick angle:     %f\n", nunchuk.joystick.angle);
    std::printf("nunchuk joystick magnitude: %f\n", nunchuk.joystick.magnitude);
}

void print(const Classic& classic) {
    printPressed("Classic", classic.buttons, classicButtons);
    // The shoulder values are floating-point numbers, not yes or no, whatever the label suggests.
    std::printf("classic L button pressed:         %f\n", classic.leftShoulder);
    std::printf("classic R button pressed:         %f\n", classic.rightShoulder);
    std::printf("classic left joystick angle:      %f\n", classic.leftJoystick.angle);
    std::printf("classic left joystick magnitude:  %f\n", classic.leftJoystick.magnitude);
    std::printf("classic right joystick angle:     %f\n", classic.rightJoystick.angle);
    std::printf("classic right joystick magnitude: %f\n", classic.rightJoystick.magnitude);
}

// The guitar has no orientation to print, only buttons, whammy bar and joystick.
void print(const Guitar& guitar) {
    printPressed("Guitar", guitar.buttons, guitarButtons);
    std::printf("Guitar whammy bar:          %f\n", guitar.whammyBar);
    std::printf("Guitar joystick angle:      %f\n", guitar.joystick.angle);
    std::printf("Guitar joystick magnitude:  %f\n", guitar.joystick.magnitude);
}

} // namespace

void handle_ctrl_status(const wiimote_t& remote) {
    // Comparing with zero turns the mask into 0 or 1; otherwise the value of the bit itself would
    // be printed.
    const auto lit = [&](Led led) { return (remote.leds & led) != 0; };
    printHeading("CONTROLLER STATUS", remote);
    std::printf("attachment:      %i\n", static_cast<int>(remote.expansion));
    std::printf("speaker:         %i\n", (remote.state & SpeakerInUse) != 0);
    std::printf("ir:              %i\n", (remote.state & CameraInUse) != 0);
    std::printf("leds:            %i %i %i %i\n", lit(Led1), lit(Led2), lit(Led3), lit(Led4));
    // The level is a fraction: 0.5 is printed as 50 percent.
    std::printf("battery:         %f %%\n", remote.batteryLevel * 100);
}

void handle_disconnect(const wiimote_t& remote) {
    printHeading("DISCONNECTED", remote);
}

void printInfrared(const Infrared& infrared) {
    // Hidden sources are skipped but keep their numbers, so if only the third is visible, it is
    // printed as source 2.
    for (int i = 0; i < std::ssize(infrared.sources); ++i)
        if (const Infrared::Source& source = infrared.sources[i]; source.visible)
            std::printf("IR source %i: (%u, %u)\n", i, source.x, source.y);
    // Cursor and distance are printed even when no source is visible.
    std::printf("IR cursor: (%u, %u)\n", infrared.cursorX, infrared.cursorY);
    std::printf("IR z distance: %f\n", infrared.distance);
}

void printExpansionControls(const wiimote_t& remote) {
    // The overload is chosen at compile time for each alternative, so a type added to the variant
    // needs its own print function.
    std::visit([](const auto& controls) { print(controls); }, remote.expansionControls);
}

void handle_read(const wiimote_t& remote, std::span<const std::uint8_t> data) {
    constexpr std::size_t bytesInALine = 16;
    printHeading("DATA READ", remote);
    std::printf("finished read of size %zu\n", data.size());
    // The line break comes before bytes 0, 16, 32 and so on, so 18 bytes fill one line and put two
    // on the next. Values are not padded: 0x05 is printed as 5.
    for (std::size_t i = 0; i < data.size(); ++i)
        std::printf("%s%x ", i % bytesInALine == 0 ? "\n" : "", data[i]);
    std::printf("\n\n");
}

void test(std::span<const std::uint8_t> data) {
    // Bytes beyond the end are shown as 0, and the size printed first tells them from real zeros:
    // the two bytes 0x0A and 0x0B give "test: 2 [a b 0 0]".
    const auto byte = [&](std::size_t index) { return index < data.size() ? data[index] : 0; };
    std::printf("test: %zu [%x %x %x %x]\n", data.size(), byte(0), byte(1), byte(2), byte(3));
}

} // namespace korvexDP_base
