#pragma once

#include "Controls.h"

#include <memory>
#include <vector>

namespace APGUI {

enum class Place { topLeft, topRight, left, right, bottom };

using Row = std::vector<std::unique_ptr<Control>>;

struct Panel {
    Place place = Place::left;
    std::string title;
    std::vector<Row> rows;
};

struct KeyHint {
    std::string key, effect;
};

struct Layout {
    std::string chosen;                         ///< The name of an icon that is shown as chosen.
    std::vector<std::shared_ptr<Panel>> panels; ///< Those of an included file belong to all that include it.
    std::vector<KeyHint> hints;
    bool hasDepthGauge = false;

    std::vector<Control*> controls() const;
};

void drawLayout(const Layout& layout, Drawing& drawing);

} // namespace APGUI
