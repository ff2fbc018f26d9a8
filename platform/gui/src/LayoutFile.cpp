/*
 * Turns the XML files of a folder into layouts and hands them out by name. load calls read for
 * each path; read walks the root's children in document order, leaves panels to readPanel, which
 * gets its controls from readControl, and calls itself for an Include. What these functions cannot
 * accept goes to refuse, whose exception ends the file that load had begun. The map files owns
 * each finished layout and named points into it, so find and controls know only what load has read
 * before.
 */
#include "LayoutFile.h"

#include "Pictures.h"

#include <korvex/Logger.h>
#include <korvex/ReaderWriter.h>

#include <set>
#include <sstream>

namespace APGUI {
namespace {

namespace xml = korvex::ReaderWriter;
using korvex::DOMNode;

// Never returns, so a function such as readControl may end with it instead of a return value. load
// logs the text.
[[noreturn]] void refuse(const DOMNode* element, const std::string& reason) {
    throw std::runtime_error('<' + xml::getNodeName(element) + "> " + reason);
}

template <class Value = std::string>
Value attribute(const DOMNode* element, const std::string& name, Value otherwise = {}) {
    const std::optional<std::string> text = xml::getAttribute(element, name);
    if (!text)
        return otherwise;
    // Only a missing attribute gets the default. One that is there but cannot be turned into a
    // Value refuses the file, so the default does not hide a mistyped number.
    const std::optional<Value> value = korvex::fromText<Value>(*text);
    if (!value)
        refuse(element, "has the unreadable " + name + " '" + *text + "'");
    return *value;
}

std::string required(const DOMNode* element, const std::string& name) {
    std::string value = attribute(element, name);
    if (value.empty())
        refuse(element, "has no " + name);
    return value;
}

/// The element's text, with each run of white space as one blank.
std::string words(const DOMNode* element) {
    std::istringstream text(xml::getStringValue(element, xml::getNodeName(element)));
    std::string joined;
    for (std::string word; text >> word;)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

std::string pictureName(const DOMNode* element, const std::string& name) {
    std::string picture = attribute(element, name);
    if (!picture.empty() && !findPicture(picture))
        refuse(element, "has the unknown " + name + " '" + picture + "'");
    return picture;
}

std::unique_ptr<Control> readIcon(const DOMNode* element) {
    auto icon = std::make_unique<IconControl>();
    icon->name = required(element, "Name");
    icon->caption = attribute(element, "Caption");
    icon->picture = pictureName(element, "Picture");
    icon->runningPicture = pictureName(element, "RunningPicture");
    icon->hint = attribute(element, "Hint");
    icon->tool = attribute(element, "Tool");
    // Needs runningPicture to be set already: an icon with RunningPicture="pause" and no Switch
    // attribute is a switch, while an explicit Switch="false" still wins.
    icon->isSwitch = attribute(element, "Switch", !icon->runningPicture.empty());
    icon->switchedByOthers = attribute(element, "ExternalDeactivation", false);
    return icon;
}

std::unique_ptr<Control> readSlider(const DOMNode* element) {
    auto slider = std::make_unique<SliderControl>();
    slider->name = required(element, "Name");
    slider->caption = attribute(element, "Caption");
    slider->range = {attribute(element, "Min", 0.0), attribute(element, "Max", 1.0),
                     attribute(element, "Whole", false)};
    // Read after the range, because its default is the minimum: Min="5" without a Value starts the
    // slider at 5.
    slider->slider.setValue(attribute(element, "Value", slider->range.minimum));
    return slider;
}

std::unique_ptr<Control> readControl(const DOMNode* element) {
    const std::string kind = xml::getNodeName(element);
    if (kind == "Icon")
        return readIcon(element);
    if (kind == "Slider")
        return readSlider(element);
    if (kind == "Text") {
        auto text = std::make_unique<TextControl>();
        text->name = attribute(element, "Name");
        text->text.setText(words(element));
        return text;
    }
    if (kind == "Heading") {
        auto heading = std::make_unique<HeadingControl>();
        heading->caption = words(element);
        return heading;
    }
    if (kind == "ColourPicker") {
        auto picker = std::make_unique<PickerControl>(attribute(element, "Colour", osg::Vec4f(1, 1, 1, 1)));
        // The type is spelled out, as the literal alone would make Value a const char*.
        picker->name = attribute<std::string>(element, "Name", "ColourPicker");
        return picker;
    }
    refuse(element, "is no control");
}

Place readPlace(const DOMNode* element) {
    static const std::map<std::string, Place> places{{"TopLeft", Place::topLeft},
                                                     {"TopRight", Place::topRight},
                                                     {"Left", Place::left},
                                                     {"Right", Place::right},
                                                     {"Bottom", Place::bottom}};
    const auto name = attribute<std::string>(element, "Place", "Left");
    const auto found = places.find(name);
    if (found == places.end())
        refuse(element, "has the unknown Place '" + name + "'");
    return found->second;
}

std::shared_ptr<Panel> readPanel(const DOMNode* element) {
    auto panel = std::make_shared<Panel>();
    panel->place = readPlace(element);
    panel->title = attribute(element, "Title");
    for (DOMNode* child : xml::childElements(element)) {
        Row& row = panel->rows.emplace_back();
        // The children of a Row share one line. A control outside a Row is taken as a list of one
        // and so gets a line to itself.
        for (const DOMNode* control : xml::getNodeName(child) == "Row" ? xml::childElements(child) : std::vector{child})
            row.push_back(readControl(control));
    }
    return panel;
}

} // namespace

void Layouts::load(const std::filesystem::path& folder) {
    std::error_code failure;
    // The set sorts the paths, since a directory is listed in no fixed order. The order matters
    // when two layouts have the same Name.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.path().extension() == ".xml")
            paths.insert(entry.path());
    if (failure)
        korvex::logger.errorLog("GUI: no layouts in '%s': %s", folder.c_str(), failure.message().c_str());
    for (const std::filesystem::path& path : paths) {
        try {
            read(path, 0);
        } catch (const std::runtime_error& error) {
            korvex::logger.errorLog("GUI: the layout '%s' is left out: %s", path.c_str(), error.what());
        }
    }
}

const Layout& Layouts::read(const std::filesystem::path& path, int depth) {
    constexpr int deepestInclude = 8;
    // This is also what makes two files share the panels of a third. Paths are compared as they
    // are spelled, so Shared.xml and ./Shared.xml would be read as two files with separate
    // controls.
    if (const auto known = files.find(path); known != files.end())
        return known->second;
    const auto document = korvex::XmlDocument::parseFile(path);
    const DOMNode* root = document.root();
    if (xml::getNodeName(root) != "Layout")
        refuse(root, "is no layout");

    Layout layout;
    layout.chosen = attribute(root, "Chosen");
    for (const DOMNode* element : xml::childElements(root)) {
        const std::string kind = xml::getNodeName(element);
        if (kind == "Panel") {
            layout.panels.push_back(readPanel(element));
        } else if (kind == "Hint") {
            layout.hints.push_back({required(element, "Key"), words(element)});
        } else if (kind == "DepthGauge") {
            layout.hasDepthGauge = true;
        } else if (kind != "Include") {
            refuse(element, "is no part of a layout");
        } else if (depth == deepestInclude) {
            // A file enters the map only when it is finished, so a circle is not noticed there and
            // would recurse without end. The first file has depth 0 and an Include at depth 8 is
            // refused, so one chain opens at most nine files.
            refuse(element, "leads in a circle");
        } else {
            const Layout& other = read(path.parent_path() / required(element, "File"), depth + 1);
            // Copies the pointers, not the panels, and does so at the place of the Include. The
            // chosen icon of the included file is not taken over.
            layout.panels.insert(layout.panels.end(), other.panels.begin(), other.panels.end());
            layout.hints.insert(layout.hints.end(), other.hints.begin(), other.hints.end());
            layout.hasDepthGauge = layout.hasDepthGauge || other.hasDepthGauge;
        }
    }
    // A std::map does not move its elements when others are added, so the pointer in named and the
    // reference that a calling read holds stay valid. If two files use one Name, the one read last
    // is found.
    const Layout& stored = files[path] = std::move(layout);
    if (const std::string name = attribute(root, "Name"); !name.empty())
        named[name] = &stored;
    return stored;
}

const Layout* Layouts::find(const std::string& name) const {
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
}

std::vector<Control*> Layouts::controls(const std::string& first) const {
    std::vector<Control*> all;
    for (const auto& [name, layout] : named) {
        const std::vector<Control*> own = layout->controls();
        // With layouts A, B and C and B as the first, the result is B, A, C. The controls still
        // belong to the layouts.
        all.insert(name == first ? all.begin() : all.end(), own.begin(), own.end());
    }
    return all;
}

} // namespace APGUI
