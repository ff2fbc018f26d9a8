#pragma once

#include <array>
#include <variant>

namespace wiiuse {

/// What the last poll found on a remote.
enum class Event {
    None = 0,
    Input = 1, ///< Buttons, motion or infra-red sources.
    Status = 2,
    Disconnect = 5, ///< Switched off or out of reach: the kernel does not tell which.
    NunchukInserted = 7,
    NunchukRemoved = 8,
    ClassicInserted = 9,
    ClassicRemoved = 10,
    GuitarInserted = 11,
    GuitarRemoved = 12,
};

enum Button : unsigned {
    ButtonTwo = 0x0001,
    ButtonOne = 0x0002,
    ButtonB = 0x0004,
    ButtonA = 0x0008,
    ButtonMinus = 0x0010,
    ButtonHome = 0x0080,
    ButtonLeft = 0x0100,
    ButtonRight = 0x0200,
    ButtonDown = 0x0400,
    ButtonUp = 0x0800,
    ButtonPlus = 0x1000,
};

enum Led : unsigned { Led1 = 0x10, Led2 = 0x20, Led3 = 0x40, Led4 = 0x80 };

enum State : unsigned {
    Rumbling = 0x10,
    AccelerometerInUse = 0x20,
    SpeakerInUse = 0x40, ///< Never set here: the kernel's driver offers no speaker.
    CameraInUse = 0x80,  ///< The infra-red camera is on, whether or not it sees a source.
};

/// In degrees. Yaw is the angle away from the infra-red sources, and 0 until some are seen.
struct Orientation {
    float roll = 0, pitch = 0, yaw = 0;
};

/// Positions are pixels of the camera's 1024 by 768.
struct Infrared {
    struct Source {
        bool visible = false;
        unsigned x = 0, y = 0;
    };
    std::array<Source, 4> sources;
    unsigned cursorX = 0, cursorY = 0;
    float distance = 0; ///< Metres to a sensor bar, as of when two sources were last seen.
};

struct Joystick {
    float angle = 0;     ///< Degrees clockwise from straight up.
    float magnitude = 0; ///< 0 to 1.
};

struct Nunchuk {
    enum Button : unsigned { C = 1, Z = 2 };
    unsigned buttons = 0;
    Orientation orientation;
    Joystick joystick;
};

struct Classic {
    enum Button : unsigned {
        ZL = 1 << 0,
        B = 1 << 1,
        Y = 1 << 2,
        A = 1 << 3,
        X = 1 << 4,
        ZR = 1 << 5,
        Left = 1 << 6,
        Up = 1 << 7,
        Right = 1 << 8,
        Down = 1 << 9,
        FullL = 1 << 10,
        Minus = 1 << 11,
        Home = 1 << 12,
        Plus = 1 << 13,
        FullR = 1 << 14,
    };
    unsigned buttons = 0;
    float leftShoulder = 0, rightShoulder = 0; ///< 0 to 1.
    Joystick leftJoystick, rightJoystick;
};

struct Guitar {
    enum Button : unsigned {
        StrumUp = 1 << 0,
        StrumDown = 1 << 1,
        Yellow = 1 << 2,
        Green = 1 << 3,
        Blue = 1 << 4,
        Red = 1 << 5,
        Orange = 1 << 6,
        Plus = 1 << 7,
        Minus = 1 << 8,
    };
    unsigned buttons = 0;
    float whammyBar = 0;
    Joystick joystick;
};

enum class Expansion { None = 0, Nunchuk = 1, Classic = 2, Guitar = 3 };

} // namespace wiiuse

/// One remote as the last poll left it.
struct wiimote_t {
    int id = 0; ///< Counted from 1.
    wiiuse::Event event = wiiuse::Event::None;
    unsigned state = 0; ///< Bits of `wiiuse::State`.
    unsigned leds = 0;
    float batteryLevel = 0; ///< 0 to 1.

    unsigned buttons = 0;         ///< Down now.
    unsigned heldButtons = 0;     ///< Down now and before this poll.
    unsigned releasedButtons = 0; ///< Down before this poll and no longer.
    wiiuse::Orientation orientation;
    wiiuse::Infrared infrared;

    wiiuse::Expansion expansion = wiiuse::Expansion::None;
    /// Empty until the expansion has reported. libxwiimote 2 tells of every expansion that is plugged in, but passes
    /// on the controls of the Pro Controller alone, which has those of a classic controller.
    std::variant<std::monostate, wiiuse::Nunchuk, wiiuse::Classic, wiiuse::Guitar> expansionControls;
};
