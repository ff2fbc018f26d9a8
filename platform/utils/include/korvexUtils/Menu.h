#pragma once

#include <osg/Referenced>
#include <osg/Vec4f>
#include <osg/ref_ptr>

#include <string>
#include <vector>

/// The description of a menu: a tree that its owner builds, and sends to the GUI as XML text.
namespace korvexUtils {

/// One entry. A click sends its name back; its caption is what the user reads. Both may hold any bytes.
class MenuBase : public osg::Referenced {
public:
    const std::string name;
    const std::string caption;

protected:
    MenuBase(std::string entryName, std::string entryCaption)
        : name(std::move(entryName)), caption(std::move(entryCaption)) {}
};

class MenuItem : public MenuBase {
public:
    MenuItem(std::string itemName, std::string itemCaption, const osg::Vec4f& itemColour)
        : MenuBase(std::move(itemName), std::move(itemCaption)), colour(itemColour) {}

    const osg::Vec4f colour;
};

/// A move sends "name;value" back.
class MenuSlider : public MenuBase {
public:
    MenuSlider(std::string sliderName, std::string sliderCaption, double from, double to, double at, bool whole,
               const osg::Vec4f& sliderColour)
        : MenuBase(std::move(sliderName), std::move(sliderCaption)), minimum(from), maximum(to), value(at),
          wholeNumbers(whole), colour(sliderColour) {}

    const double minimum;
    const double maximum;
    const double value;
    const bool wholeNumbers;
    const osg::Vec4f colour;
};

/// A submenu. One with an empty caption shows its entries in place.
class Menu : public MenuBase {
public:
    Menu(std::string menuName, std::string menuCaption) : MenuBase(std::move(menuName), std::move(menuCaption)) {}

    void addChild(osg::ref_ptr<MenuBase> child) { children.push_back(std::move(child)); }
    const std::vector<osg::ref_ptr<MenuBase>>& getChildren() const { return children; }

    /// Each makes an entry and appends it.
    Menu& addMenu(std::string menuName, std::string menuCaption);
    void addItem(std::string itemName, std::string itemCaption, const osg::Vec4f& colour);
    void addSlider(std::string sliderName, std::string sliderCaption, double minimum, double maximum, double value,
                   bool wholeNumbers, const osg::Vec4f& colour);

private:
    std::vector<osg::ref_ptr<MenuBase>> children;
};

class MenuRoot : public Menu {
public:
    MenuRoot() : Menu({}, {}) {}

    /// A hint to the GUI on how to show the menu.
    void addAttribute(const std::string& attribute, double value) { attributes.emplace_back(attribute, value); }
    const std::vector<std::pair<std::string, double>>& getAttributes() const { return attributes; }

    std::string toXMLString() const;
    /// Null for a text that is no menu.
    static osg::ref_ptr<MenuRoot> fromXMLString(const std::string& text);

private:
    std::vector<std::pair<std::string, double>> attributes;
};

} // namespace korvexUtils
