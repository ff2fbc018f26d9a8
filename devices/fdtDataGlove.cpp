/*
 * Only prints on closing, and keeps one bit per finger, which the range check guards against bad
 * indices.
 */
#include "fdtDataGlove.h"

#include <cstdio>

namespace korvexDP_base {

int fdtDataGlove::closeDevice() {
    std::printf("closing glove\nglove closed, goodbye\n");
    return 0;
}

void fdtDataGlove::freezeFingerSensor(int finger, bool freeze) {
    if (finger >= 0 && finger < std::ssize(frozenFingers))
        frozenFingers[finger] = freeze;
}

} // namespace korvexDP_base
