#pragma once

#include "core/QVTool.h"

namespace APQUENVARA {

/// Marks the object pointed at for removal when the main button is pressed.
class ToolEraser : public QVTool {
public:
    ToolEraser();
    ~ToolEraser() override;

    void activate() override;
    void turnOn() override;

private:
    korvex::RequestOutputPin<korvex::MessageInt, korvex::MessageVec3> sensorPositionPin{*this, "SensorPosition"};
};

} // namespace APQUENVARA
