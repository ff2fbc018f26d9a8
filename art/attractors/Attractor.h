#pragma once

#include "attractors/Parameter.h"
#include "core/Menus.h"
#include "core/PoA.h"

#include <array>

namespace APQUENVARA {

/// A piece of art that shows one chaotic system. The base keeps the system's parameters, with their sliders and their
/// place in the art-work file.
class Attractor : public PoA {
public:
    /// Shows the system with its present values. Nothing is shown before the first call.
    void restart();
    /// As `restart`, for an attractor that is already shown.
    virtual void recompute() = 0;

    const Parameters& getParameters() const { return parameters; }
    /// Takes effect with the next `recompute`.
    void setParameter(std::size_t index, double value);

    /// The base knows "delete".
    void GUIItemClicked(const std::string& name) override;
    /// Sets the parameter that the name selects, if any, and recomputes; a repeated report is dropped.
    void GUISliderChanged(const std::string& name, float value) override;
    void setHighlighting(bool) override {}

protected:
    explicit Attractor(Parameters defaults) : parameters(std::move(defaults)) {}

    /// The first half of `restart`.
    virtual void activate() {}
    /// Takes the value of a slider that is no parameter's, and tells whether to recompute.
    virtual bool setFromSlider(const std::string& /*name*/, float /*value*/) { return false; }

    void createParametersMenu(korvexUtils::Menu& parent) const;
    static void addDeleteItem(korvexUtils::Menu& menu);
    /// The sliders "colorr", "colorg" and "colorb".
    void addColorSliders(korvexUtils::Menu& menu, const std::array<osg::Vec4f, 3>& sliderColours) const;
    /// False for a slider that is none of these.
    bool setColorFromSlider(const std::string& name, float value);

    /// Writes the pose and the system.
    void saveSystem(korvex::DOMNode* element, int iterationCount, const std::string& strategyName) const;
    /// Reads the pose and the parameters. Without parameters it changes nothing, and fails with a line from `method`.
    bool loadSystem(const korvex::DOMNode* element, const std::string& method);

    Parameters parameters;
    osg::Vec3f color;
    SliderFilter sliderFilter;

private:
    void setParameterFromSlider(const std::string& name, float value);
};

/// Stands in for a system that is not known: says so, and is marked for removal from the start.
class NullAttractor : public Attractor {
public:
    NullAttractor();

    void recompute() override {}
    void createMenuStructure(korvexUtils::Menu&) override {}
    int load(const korvex::DOMNode*) override { return 0; }
    void save(korvex::DOMNode*) override {}
};

} // namespace APQUENVARA
