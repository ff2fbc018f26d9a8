#pragma once

#include <osg/Vec4f>

#include <optional>
#include <string>

namespace APGUI {

/// What the user did in one frame. It is sent only when the frame is drawn, since a receiver may change the GUI.
struct Outcome {
    std::optional<std::string> layoutClick;
    std::optional<osg::Vec4f> layoutColour;
    std::optional<std::string> menuSliderMove;
    std::optional<std::string> menuChoice;
    std::optional<osg::Vec4f> choiceColour; ///< The spot of colour that the chosen item shows, if any.
    std::optional<osg::Vec4f> pickedColour;
    bool pickerDone = false;
};

} // namespace APGUI
