#pragma once

#include "core/QVTool.h"

namespace APQUENVARA {

/// Carries the object pointed at while the main button is held. It follows the hand's turning as well as its movement.
class ToolTongs : public QVTool {
public:
    ToolTongs();

    void activate() override;
    void update() override;
    void turnOn() override;

private:
    PoA* findPointedPiece();

    /// How things stood at the press. The area's pose is kept, so that turning the area does not drag the object along.
    struct Grab {
        AreaPose area;
        Pose hand;
        Pose object;
    } grab;
};

} // namespace APQUENVARA
