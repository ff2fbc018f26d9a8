#pragma once

#include "Studio.h"
#include "painting/Ctrl_FreeHandPainting.h"

#include <gmock/gmock.h>
#include <osg/io_utils>

namespace test {

using APQUENVARA::BrushStroke;

/// The studio, with the painting technique current.
struct Painter : Studio, testing::Test {
    static BrushStroke& stroke(std::size_t index = 0) { return object<BrushStroke>(index); }

    /// Paints from x = 0 to x = 3 at that height, with a sample in each of `steps` + 1 frames.
    void paintLine(float y, int steps = 30) {
        std::vector<osg::Vec3f> path;
        for (int step = 0; step <= steps; ++step)
            path.emplace_back(3.0f * static_cast<float>(step) / static_cast<float>(steps), y, 0);
        drag(path);
    }

    /// Opens the menu of the line at that height, and sends one click or slider move.
    void changeLine(float y, const std::string& text) {
        moveTo({1.5f, y, 0});
        openMenu();
        click(text);
        if (text.find(';') != std::string::npos)
            click("dummy");
    }

    /// The part of a saved work that holds the strokes.
    std::string savedStrokes() {
        const std::string text = save();
        return text.substr(text.find("<Contexts"));
    }
};

inline loftmesh::Loftmesh& surfaceOf(BrushStroke& stroke) {
    return dynamic_cast<loftmesh::Loftmesh&>(*stroke.getChild(0));
}

inline bool isShown(BrushStroke& stroke) {
    return stroke.getBound().valid();
}

inline std::string element(const std::string& name, const std::string& content) {
    return '<' + name + '>' + content + "</" + name + '>';
}

/// A stroke's element with the default brush and these samples, each a position and a time.
inline std::string strokeElement(double start, const std::vector<std::pair<std::string, double>>& samples) {
    const korvex::XmlDocument parameters("Parameters");
    korvex::ReaderWriter::appendElementAndDoubleValue(parameters.root(), "BrushStrokeTime", start);
    osg::ref_ptr(new APQUENVARA::Brush)->save(parameters.root());
    std::string list;
    for (const auto& [position, time] : samples)
        list += element("Sample", element("Position", position) + element("TimeStamp", korvex::toText(time)));
    const std::string text = parameters.toString();
    return element("Brush-Stroke", text.substr(text.find("<Parameters")) + element("Samples", list));
}

inline std::string painting(double artTime, const std::string& strokes) {
    return element("Quenvara", element("QV-Parameters", element("ArtTime", korvex::toText(artTime)) +
                                                            element("DefaultContext", "Ctrl_FreeHandPainting")) +
                                   element("Contexts", element("Ctrl_FreeHandPainting", element("PoAs", strokes))));
}

} // namespace test
