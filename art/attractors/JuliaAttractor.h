#pragma once

#include "attractors/Attractor.h"

namespace APQUENVARA {

/// A quaternion Julia set: a square on which the shaders in data/Quenvara/Shaders/ trace the set, seen by a camera that
/// is fixed in front of the square.
class JuliaAttractor : public Attractor {
public:
    static constexpr const char* systemName = "Julia";

    JuliaAttractor();

    /// Hands the parameters and the colour to the shaders.
    void recompute() override;

    void createMenuStructure(korvexUtils::Menu& parent) override;
    int load(const korvex::DOMNode* element) override;
    void save(korvex::DOMNode* element) override;

private:
    bool setFromSlider(const std::string& name, float value) override;
    int maxIterations() const;
};

} // namespace APQUENVARA
