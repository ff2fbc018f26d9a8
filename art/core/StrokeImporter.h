#pragma once

#include <korvex/Xml.h>

namespace APQUENVARA {

/// The side of the painting controller that the environment hands a recorded painting to.
class StrokeImporter {
public:
    /// `recording` is the root element of the file. Gives the art time at which the last stroke ends, from which the
    /// work's time goes on.
    virtual double importStrokes(const korvex::DOMNode* recording) = 0;

protected:
    ~StrokeImporter() = default;
};

} // namespace APQUENVARA
