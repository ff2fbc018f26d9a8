#pragma once

#include "ColourPicker.h"
#include "Outcome.h"
#include "Widgets.h"

#include <gui/Items.h>
#include <korvex/EnvironmentObject.h>

namespace APGUI {

class IconControl;

/// What the controls of a layout share while it is drawn.
struct Drawing {
    Canvas& canvas;
    Outcome& outcome;
    const IconControl* tool;   ///< The icon that stands for the current tool, or null.
    std::string_view chosen{}; ///< The name of the icon that the layout marks.
    std::string_view tooltip{};
    Box tooltipAbout{};
};

/// Where a control stands, which decides the shape it takes.
enum class Setting {
    bar,    ///< In a row that is as wide as its controls need.
    column, ///< Alone across a side panel.
    cell,   ///< Beside others in a side panel.
};

/// One element of a panel.
class Control {
public:
    virtual ~Control() = default;

    /// The height counts everywhere, the width only in a bar. `width` is what a side panel gives it.
    virtual osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const = 0;
    virtual void draw(Drawing& drawing, Setting setting, const Box& box) = 0;
    /// What GUI_Controller::getItembyName gives for it.
    virtual GUI_Item* item() { return nullptr; }

    std::string name;
};

class IconControl : public Control {
public:
    osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const override;
    void draw(Drawing& drawing, Setting setting, const Box& box) override;
    GUI_Item* item() override { return icon; }

    std::string caption, picture, hint, tool;
    std::string runningPicture;
    bool isSwitch = false;
    bool switchedByOthers = false;
    const osg::ref_ptr<korvex::EnvironmentObject> carrier = new korvex::EnvironmentObject;

private:
    bool isTile(Setting setting) const { return setting == Setting::cell && !picture.empty() && !caption.empty(); }
    float contentWidth(const Canvas& canvas) const;

    Icon* icon = carrier->addAbility(std::make_unique<Icon>());
};

class SliderControl : public Control {
public:
    osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const override;
    void draw(Drawing& drawing, Setting setting, const Box& box) override;
    GUI_Item* item() override { return &slider; }

    std::string caption;
    Range range;
    Slider slider;
};

class TextControl : public Control {
public:
    osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const override;
    void draw(Drawing& drawing, Setting setting, const Box& box) override;
    GUI_Item* item() override { return &text; }

    GUI_Text text;
};

/// A caption with a rule that starts a group of controls; in a bar, just the rule.
class HeadingControl : public Control {
public:
    osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const override;
    void draw(Drawing& drawing, Setting setting, const Box& box) override;

    std::string caption;
};

class PickerControl : public Control {
public:
    explicit PickerControl(const osg::Vec4f& colour) : picker(colour) {}

    osg::Vec2f measure(const Canvas& canvas, Setting setting, float width) const override;
    void draw(Drawing& drawing, Setting setting, const Box& box) override;

private:
    ColourPicker picker;
};

} // namespace APGUI
