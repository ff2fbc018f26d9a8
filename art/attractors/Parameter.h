#pragma once

#include <string>
#include <vector>

namespace APQUENVARA {

/// One named constant of a chaotic system.
struct Parameter {
    double min; ///< The range of the slider, the magic wand and the random search.
    double max;
    double value;
    std::string name;
    bool randomizable = true; ///< The random search may set the value.
};

/// The constants of one system, which reads them by position.
using Parameters = std::vector<Parameter>;

} // namespace APQUENVARA
