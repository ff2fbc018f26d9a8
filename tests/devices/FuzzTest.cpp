// Each decoder takes random and damaged inputs. Its results must stay sane; the sanitizers watch the rest. The run is
// short unless KORVEX_ROUNDS asks for more inputs to each decoder (a million is a thorough run) and KORVEX_SEED for
// other ones.

#include "Hardware.h"
#include "Matchers.h"
#include "microscribe/ArmGeometry.h"
#include "microscribe/HciPackets.h"
#include "pinch/PinchDecoder.h"
#include "udp/Datagrams.h"
#include "ultrasonic/PoseFilter.h"

#include <korvex/Finite.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

using namespace korvexDP_base;
using namespace simulators;

namespace {

// Gives `byDefault` only when the variable is unset. Text that is empty or does not begin with a
// number makes std::stoi throw, and for `inputCount` that ends the program before any test has
// run.
int setting(const char* variable, int byDefault) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : byDefault;
}

const int inputCount = setting("KORVEX_ROUNDS", 20'000);

// Draws its choices from a generator with a fixed seed, so a run with the same seed and count
// repeats the same inputs and a failure can be brought back.
class Mutator {
public:
    explicit Mutator(std::string sound)
        : sound(std::move(sound)), random(static_cast<std::uint_fast32_t>(setting("KORVEX_SEED", 1))) {}

    // About one input in four is pure noise of 0 to 47 bytes. The others are fresh copies of
    // `sound` with one to three damages, so harm does not pile up from input to input.
    std::string next() {
        if (below(4) == 0)
            return noise(below(48));
        std::string input = sound;
        for (auto changes = 1 + below(3); changes > 0; --changes)
            damage(input);
        return input;
    }

private:
    // Gives 0 to `limit` - 1; `limit` must not be 0.
    std::size_t below(std::size_t limit) { return random() % limit; }

    std::string noise(std::size_t length) {
        std::string text(length, '\0');
        std::ranges::generate(text, [this] { return static_cast<char>(below(256)); });
        return text;
    }

    void damage(std::string& input) {
        static const char* const tokens[] = {"nan", "inf", "e38", "e308", "e-999", "-", " ", "0", "2147483647", "\n"};
        // The end counts as a position too, so an empty input can be damaged: with `at` 0, replace
        // and insert add bytes while erase and resize leave it empty.
        const std::size_t at = below(input.size() + 1);
        switch (below(5)) {
        case 0:
            input.replace(at, 1, noise(1));
            break;
        case 1:
            input.insert(at, noise(1 + below(4)));
            break;
        case 2:
            input.insert(at, tokens[below(std::size(tokens))]);
            break;
        case 3:
            input.erase(at, 1 + below(4));
            break;
        default:
            input.resize(at);
        }
    }

    std::string sound;
    std::minstd_rand random;
};

/// Gives `isSane` each input in a block of exactly its size, so that a read past the end is caught.
template <class Check>
void fuzz(const std::string& sound, Check isSane) {
    Mutator mutator(sound);
    for (int count = 0; count < inputCount; ++count) {
        const std::string input = mutator.next();
        const std::vector<char> exact(input.begin(), input.end());
        // A failed ASSERT leaves only this function; checks that follow in the calling test still
        // run.
        ASSERT_TRUE(isSane(std::string_view(exact.data(), exact.size()))) << testing::PrintToString(input);
    }
}

// A NaN in the orientation makes the comparison false, so it needs no test of its own.
bool isSanePose(const SensorPose& pose) {
    return korvex::isFinite(pose.position) && std::abs(pose.orientation.length() - 1) < 1e-3;
}

const TrackerSpace magnifying{{1, 2, 3}, {100, 100, 100}};

TEST(Fuzz, TrackerRecords) {
    // One filter takes all the inputs, so a record that spoilt its state would show in later
    // rounds as well.
    PoseFilter filter;
    fuzz(trackerRecord(0, {1, 2, 3}, {4, 5, 6}), [&](std::string_view input) {
        std::array<std::uint8_t, TrackerRecord::size> record{};
        // Short inputs leave zeros at the end of the record and long ones are cut, because the
        // record has a fixed size.
        std::ranges::copy(input.substr(0, record.size()), record.begin());
        filter.take(decodeRecord(record));
        return isSanePose({filter.position(), filter.orientation()}) && filter.position().length() < 1000;
    });
}

TEST(Fuzz, PinchPackets) {
    PinchFramer framer;
    PinchContacts contacts;
    std::set<std::string> held;
    // `held` mirrors the contacts that have begun and not ended. "LT.RI.rel" is sane only while
    // "LT.RI." is held, and "LT.RI." only while it is not.
    const auto beginsAndEndsAlternate = [&](std::string_view input) {
        bool sane = true;
        for (const char byte : input)
            if (const auto packet = framer.take(byte))
                for (const std::string& name : contacts.take(*packet))
                    sane &= name.ends_with("rel") ? held.erase(name.substr(0, name.size() - 3)) == 1
                                                  : !name.empty() && held.insert(name).second;
        return sane;
    };
    fuzz(bytes({0x81, 0x18, 0, 1, 2, 9, 9, 0x8F}), [&](std::string_view input) {
        // The packet 80 8F names no contact, so it must end all that the input left open, even
        // when the input stopped inside a packet.
        return beginsAndEndsAlternate(input) && beginsAndEndsAlternate("\x80\x8F") && held.empty();
    });
}

TEST(Fuzz, ArmPackets) {
    HciPacketReader reader;
    const std::string report = armReport(1, {1, 2, 3, 4, 5, 6});
    fuzz(report + bytes({0xD2, 1}) + report, [&](std::string_view input) {
        for (const char byte : input)
            reader.take(byte);
        // Without this, the first bytes of the whole report could be counted to a packet that the
        // input left unfinished. The report must then decode up to its last encoder, 6.
        reader.resynchronise();
        HciResult last{};
        for (const char byte : report)
            last = reader.take(byte);
        return last == HciResult::Success && reader.readings().encoders.back() == 6;
    });
}

TEST(Fuzz, ArmBlocksAndTipFiles) {
    Mutator blocks(armBlock({1, 2, 3}, {4, 5, 6}, {7, 8, 9}));
    std::istringstream file;
    fuzz("D5Delta = 0.5\nD4Delta=1\n", [&](std::string_view input) {
        const std::string block = blocks.next(), text(input);
        // A block that is turned down gives way to a default geometry, so the tip file is still
        // read in that round.
        auto geometry =
            ArmGeometry::decode(asBytes(block), asBytes(text), LengthUnit::Millimetres).value_or(ArmGeometry());
        // Reading to the end sets flags that str() does not reset; without clear() the later files
        // would not be read at all.
        file.clear();
        file.str(text);
        geometry.applyTipFile(file, LengthUnit::Millimetres);
        return std::isfinite(geometry.offsets[4]) && std::isfinite(geometry.offsets[5]);
    });
}

TEST(Fuzz, BirdsDatagrams) {
    const std::string sensor = "1 2 3 1 0 0 0 1 0 0 0 1";
    int accepted = 0;
    fuzz(birdsDatagram({sensor, sensor, sensor, sensor}), [&](std::string_view input) {
        const auto poses = decodeBirdsDatagram(input, magnifying);
        accepted += poses.has_value();
        // Refusing a datagram is sane, giving out a bad pose is not.
        return !poses || std::ranges::all_of(*poses, isSanePose);
    });
    // Guards against passing by refusal: of 20000 inputs, more than 200 must be decoded.
    EXPECT_GT(accepted, inputCount / 100);
}

TEST(Fuzz, UltratrakFrames) {
    int accepted = 0;
    fuzz("Frame 1 FrameSize 84 HeaderSize 50 RecordSize 17  a0 1 1 2 3 4 5 6 a1 2 1 2 3 4 5 6 ",
         [&](std::string_view input) {
             SensorPoses poses;
             decodeUltratrakFrame(input, magnifying, poses);
             // The poses start anew for each input, so a first position other than zero shows that
             // a record was taken.
             accepted += poses[0].position != osg::Vec3f();
             return std::ranges::all_of(poses, isSanePose);
         });
    EXPECT_GT(accepted, inputCount / 100);
}

} // namespace
