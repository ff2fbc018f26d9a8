/*
 * Builds menu trees and carries them through XML and back. Writing walks the tree and makes one
 * element per entry, named after its kind, with the name and caption as escaped attributes and the
 * other values as child elements. Reading goes the same way in reverse and builds the tree through
 * the same add methods that an owner uses. The two directions share element names and defaults by
 * convention alone, so a change to one needs the matching change in the other.
 */
#include <korvexUtils/Menu.h>

#include <korvex/ReaderWriter.h>

#include <charconv>

namespace korvexUtils {

namespace {

using namespace korvex::ReaderWriter;
using korvex::DOMNode;

// Bounds the recursion of readEntries, whose depth would otherwise be set by the text. Writing has
// no such limit, so submenus nested deeper than this do not survive a round trip.
constexpr int maxDepth = 32;

/// XML can carry neither control characters nor bytes that are no UTF-8, and a file's name may hold both. So all but
/// printable ASCII travels as %XX.
std::string escaped(const std::string& text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char byte : text) {
        // The percent sign is escaped as well, or the reader would take it for the start of a
        // mark: "50%" travels as "50%25".
        if (byte >= ' ' && byte <= '~' && byte != '%')
            result += static_cast<char>(byte);
        else
            result += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return result;
}

// Undoes `escaped`: "a%0Ab" becomes a, a line feed and b. A percent sign with fewer than two
// characters after it is kept as text.
std::string unescaped(const std::string& text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%' && at + 2 < text.size() &&
            std::from_chars(&text[at + 1], &text[at + 3], byte, 16).ptr == &text[at + 3])
            at += 2;
        result += static_cast<char>(byte);
    }
    return result;
}

// Writes what all kinds of entry have in common and returns the new element, so that the caller
// can add what is particular to its kind.
DOMNode* appendEntry(DOMNode* parent, std::string_view kind, const MenuBase& entry) {
    DOMNode* element = appendElement(parent, kind);
    setAttribute(element, "Name", escaped(entry.name));
    setAttribute(element, "Caption", escaped(entry.caption));
    return element;
}

// Keeps the order of the children, which is the order in which the reader adds them again. A new
// kind of entry needs a branch here and in `readEntries`; without one it is left out silently.
void writeEntries(DOMNode* parent, const Menu& menu) {
    for (const auto& child : menu.getChildren()) {
        if (const auto* submenu = dynamic_cast<const Menu*>(child.get())) {
            writeEntries(appendEntry(parent, "Menu", *submenu), *submenu);
        } else if (const auto* item = dynamic_cast<const MenuItem*>(child.get())) {
            appendElementAndVec4Value(appendEntry(parent, "Item", *item), "Colour", item->colour);
        } else if (const auto* slider = dynamic_cast<const MenuSlider*>(child.get())) {
            DOMNode* element = appendEntry(parent, "Slider", *slider);
            appendElementAndDoubleValue(element, "Minimum", slider->minimum);
            appendElementAndDoubleValue(element, "Maximum", slider->maximum);
            appendElementAndDoubleValue(element, "Value", slider->value);
            appendElementAndBoolValue(element, "WholeNumbers", slider->wholeNumbers);
            appendElementAndVec4Value(element, "Colour", slider->colour);
        }
    }
}

// Elements of an unknown kind are passed over, which is also how the root's "Attribute" elements
// are kept out of the entries. What an element lacks gets a default: empty texts, white, and a
// slider from 0 to 1 that stands at 0.
void readEntries(const DOMNode* parent, Menu& menu, int depth) {
    for (const DOMNode* element : childElements(parent)) {
        const std::string kind = getNodeName(element);
        const std::string name = unescaped(getAttribute(element, "Name").value_or(""));
        const std::string caption = unescaped(getAttribute(element, "Caption").value_or(""));
        const osg::Vec4f colour = getVec4Value(element, "Colour", {1, 1, 1, 1});
        // The root's entries are read at depth 0, so 32 levels of submenus fit below it. A menu
        // any deeper matches no branch and is dropped with all its contents.
        if (kind == "Menu" && depth < maxDepth)
            readEntries(element, menu.addMenu(name, caption), depth + 1);
        else if (kind == "Item")
            menu.addItem(name, caption, colour);
        else if (kind == "Slider")
            menu.addSlider(name, caption, getDoubleValue(element, "Minimum", 0), getDoubleValue(element, "Maximum", 1),
                           getDoubleValue(element, "Value", 0), getBoolValue(element, "WholeNumbers", false), colour);
    }
}

} // namespace

// The returned reference stays good while this menu holds the child. Adding more entries may move
// the pointers in the list, but not the submenu itself.
Menu& Menu::addMenu(std::string menuName, std::string menuCaption) {
    const osg::ref_ptr<Menu> submenu = new Menu(std::move(menuName), std::move(menuCaption));
    addChild(submenu);
    return *submenu;
}

void Menu::addItem(std::string itemName, std::string itemCaption, const osg::Vec4f& colour) {
    addChild(new MenuItem(std::move(itemName), std::move(itemCaption), colour));
}

void Menu::addSlider(std::string sliderName, std::string sliderCaption, double minimum, double maximum, double value,
                     bool wholeNumbers, const osg::Vec4f& colour) {
    addChild(
        new MenuSlider(std::move(sliderName), std::move(sliderCaption), minimum, maximum, value, wholeNumbers, colour));
}

// The root's own name and caption are not written, since they are empty for each MenuRoot.
std::string MenuRoot::toXMLString() const {
    const korvex::XmlDocument document("MenuRoot");
    for (const auto& [attribute, value] : attributes) {
        DOMNode* element = appendElement(document.root(), "Attribute");
        setAttribute(element, "Name", escaped(attribute));
        appendElementAndDoubleValue(element, "Value", value);
    }
    writeEntries(document.root(), *this);
    return std::string(korvex::trimmed(document.toString()));
}

// Text that does not parse and a root element of another name both give null. Missing or unknown
// parts inside a proper root do not: they are defaulted or skipped.
osg::ref_ptr<MenuRoot> MenuRoot::fromXMLString(const std::string& text) {
    try {
        const auto document = korvex::XmlDocument::parseText(text);
        if (getNodeName(document.root()) != "MenuRoot")
            return nullptr;
        osg::ref_ptr<MenuRoot> root = new MenuRoot;
        for (const DOMNode* element : childElements(document.root(), "Attribute"))
            root->addAttribute(unescaped(getAttribute(element, "Name").value_or("")),
                               getDoubleValue(element, "Value", 0));
        readEntries(document.root(), *root, 0);
        return root;
    } catch (const korvex::XmlError&) {
        return nullptr;
    }
}

} // namespace korvexUtils
