#pragma once

#include "LHeadTracker.h"

#include <bitset>

namespace korvexDP_base {

/// A 3D mouse on the head tracker's control unit. After the pose it sends each button that changed, also while it is
/// out of range.
class L3DMouse : public LHeadTracker {
public:
    explicit L3DMouse(std::string port = {});

    void update() override;

    bool getRButton() const { return buttons[Right]; }
    bool getMButton() const { return buttons[Middle]; }
    bool getLButton() const { return buttons[Left]; }
    bool getSButton() const { return buttons[Suspend]; }

private:
    /// In the order of their bits in a report.
    enum Button { Right, Middle, Left, Suspend, MouseStand, ButtonCount };

    korvex::OutputPin<korvex::MessageBool> buttonPins[ButtonCount] = {{*this, "Button_Right"},
                                                                      {*this, "Button_Middle"},
                                                                      {*this, "Button_Left"},
                                                                      {*this, "Button_Suspend"},
                                                                      {*this, "Button_Mouse_stand"}};
    std::bitset<ButtonCount> buttons;
};

} // namespace korvexDP_base
