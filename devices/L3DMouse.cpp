/*
 * Lets the shared scan send the pose, then sends the buttons that differ from the last report.
 */
#include "L3DMouse.h"

namespace korvexDP_base {

L3DMouse::L3DMouse(std::string port)
    : LHeadTracker(Model{"L3DMouse", "3DMouse", 1, osg::Matrixd::identity(), osg::Matrixd::scale(-1, -1, -1)},
                   std::move(port)) {}

void L3DMouse::update() {
    const auto record = scanAndSend();
    if (!record)
        return;
    // The bits start false, so a button held at the first report sends true.
    const auto before = std::exchange(buttons, record->buttons);
    for (std::size_t button = 0; button < buttons.size(); ++button)
        if (buttons[button] != before[button])
            buttonPins[button].send({buttons[button]});
}

} // namespace korvexDP_base
