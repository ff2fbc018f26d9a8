/*
 * Decodes the newest datagram into the stored poses and sends those poses in every frame, whether
 * or not the datagram changed them.
 */
#include "Ultratrak.h"

namespace korvexDP_base {
namespace {

constexpr int mostDatagramsPerFrame = 5;

} // namespace

Ultratrak::Ultratrak(std::string port)
    : UdpTracker("Ultratrak", std::move(port),
                 {.originPosition = {-67, -100, 20}, .translateMapping = {0.125f, 0.125f, 0.25f}}) {}

void Ultratrak::update() {
    decodeUltratrakFrame(receiveNewest(mostDatagramsPerFrame), space, poses);
    sendPoses();
}

} // namespace korvexDP_base
