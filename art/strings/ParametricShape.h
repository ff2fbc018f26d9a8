#pragma once

#include "strings/Counts.h"
#include "strings/HoopShape.h"

#include <optional>

namespace APQUENVARA {

/// One number of a shape, with its slider and its element in a file.
struct ShapeParameter {
    const char* id;
    const char* caption;
    const char* key;
    double minimum, maximum, initial;
    bool wholeNumbers = false;
    std::optional<CountRange> counts = {}; ///< Given for a count, which is shown and saved without its fraction.
};

/// A shape that is computed from a table of numbers.
class ParametricShape : public HoopShape {
public:
    std::string getName() const override { return shapeName; }
    void createMenu(korvexUtils::Menu& menu) const override;
    bool sliderChanged(std::string_view id, float value) override;
    /// A missing value stays as it is.
    void load(const korvex::DOMNode* hoopElement) override;
    void save(korvex::DOMNode* hoopElement) const override;
    osg::ref_ptr<HoopShape> clone() const override;

protected:
    /// The table is in the order of the menu, and is not copied.
    ParametricShape(const char* name, std::span<const ShapeParameter> table);
    /// Takes the values of a shape of the same kind; the outlines stay apart.
    ParametricShape& operator=(const ParametricShape& other);

    /// Makes the outline agree with the values.
    virtual void updateSamplePoints() = 0;

    double value(std::size_t index) const { return values[index]; }
    void saveValue(korvex::DOMNode* hoopElement, std::size_t index) const;

private:
    void setValue(std::size_t index, double value);
    double shownValue(std::size_t index) const;

    const char* shapeName;
    std::span<const ShapeParameter> parameters;
    std::vector<double> values;
};

} // namespace APQUENVARA
