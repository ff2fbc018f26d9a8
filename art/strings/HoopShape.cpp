/*
 * Finds the class for a shape's name and makes a new object of it. One table serves both the
 * lookup and the list of names, so a kind added to it is creatable and listed at once. Painted is
 * matched after the table and stays off the list.
 */
#include "strings/HoopShape.h"

#include "core/Diagnostics.h"
#include "strings/Painted.h"
#include "strings/Shapes.h"

namespace APQUENVARA {
namespace {

class NullHoopShape : public HoopShape {
public:
    std::string getName() const override { return "NullHoopShape"; }
    void load(const korvex::DOMNode*) override { printError("NullHoopShape::load", "Loading null object!"); }
    void save(korvex::DOMNode*) const override { printError("NullHoopShape::save", "Saving null object!"); }
    osg::ref_ptr<HoopShape> clone() const override { return new NullHoopShape; }
};

struct Kind {
    const char* name;
    HoopShape* (*create)();
};

// The lambda captures nothing, so it converts to the plain function pointer that a constant table
// can hold.
template <class Shape>
constexpr Kind kindOf{Shape::name, []() -> HoopShape* { return new Shape; }};

constexpr Kind offeredKinds[] = {kindOf<Ellipse>, kindOf<Rectangle>, kindOf<Line>, kindOf<RegularPolygon>,
                                 kindOf<ElongatedCircle>};

} // namespace

osg::ref_ptr<HoopShape> createHoopShape(std::string_view name) {
    for (const Kind& kind : offeredKinds)
        if (name == kind.name)
            return kind.create();
    if (name == Painted::name)
        return new Painted;
    return new NullHoopShape;
}

std::vector<std::string> getHoopShapeNames() {
    std::vector<std::string> names;
    for (const Kind& kind : offeredKinds)
        names.emplace_back(kind.name);
    return names;
}

} // namespace APQUENVARA
