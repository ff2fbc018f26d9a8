/*
 * Measures what a large painting costs in memory, in frames while the hands point at it, and in
 * saving and loading. All four benchmarks build the same ReferenceWork, so their figures speak of
 * one painting. Saving and loading are given as multiples of the time that Xerces alone takes over
 * the same file, which makes them depend less on the machine. Checks on strokes, vertices and file
 * size make sure that the full work was done.
 */
#include "Studio.h"
#include "painting/Ctrl_FreeHandPainting.h"

#include <Figure.h>

#include <osg/Geometry>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileFormatTarget.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <cmath>
#include <fstream>
#include <random>

namespace {

using APQUENVARA::BrushStroke;
using test::Studio;

constexpr std::size_t strokeCount = 500;
constexpr int samplesPerStroke = 200;
const std::string savedFile = Studio::userData + "Quicksave.xml";

/// The reference art work: a tangle of long strokes of the default brush, which fills the view.
struct ReferenceWork : Studio {
    // The base class is ready by now, and so is `random`, although it is declared last: members
    // are built before this body runs.
    ReferenceWork() {
        click("Global-CrossSectionInterpolation;8"); // The default, which the scene raises.
        frames();                                    // A stroke begun at the art time 0 would not keep its time stamps.
        for (std::size_t i = 0; i < strokeCount; ++i)
            scribble(*controller<APQUENVARA::Ctrl_FreeHandPainting>().createBrushStroke());
        frames();
    }

    void scribble(BrushStroke& stroke) {
        // Each stroke is part of an ellipse around `centre`, spanned by `first` and `second`, and
        // pulled out of its plane by `drift`.
        const osg::Vec3f centre = randomVector() * 4, first = randomVector() * 3, second = randomVector() * 3;
        const osg::Vec3f drift = randomVector() * 4;
        for (int i = 0; i < samplesPerStroke; ++i) {
            // `along` runs from 0 to 0.995, so the angle ends just short of 5 radians, about four
            // fifths of a turn.
            const float along = static_cast<float>(i) / samplesPerStroke, angle = 5 * along;
            stroke.getPositions()->push_back(centre + first * std::cos(angle) + second * std::sin(angle) +
                                             drift * (along - 0.5f));
            stroke.getOrientations()->push_back(osg::Quat(angle, first).asVec4());
            // Sixty samples a second, so a stroke lasts about 3.3 seconds.
            stroke.getTimeStamps()->push_back(i / 60.0);
        }
        // The samples went straight into the arrays, so the spline has to be told before the next
        // frame builds the surface.
        stroke.getLeadingSpline()->dirty();
    }

    osg::Vec3f randomVector() {
        std::uniform_real_distribution<float> coordinate(-1, 1);
        // Braces fix the order of the three calls from left to right; as plain function arguments
        // they could be drawn in another order by another compiler.
        return {coordinate(random), coordinate(random), coordinate(random)};
    }

    /// Of a number of all vertex arrays.
    static std::size_t sum(unsigned (osg::Array::*number)() const) {
        std::size_t total = 0;
        for (const auto& stroke : objects()) {
            osg::Geode& surface = *stroke->getChild(0)->asGeode();
            for (unsigned i = 0; i < surface.getNumDrawables(); ++i)
                total += (surface.getDrawable(i)->asGeometry()->getVertexArray()->*number)();
        }
        return total;
    }

    static void requireWhole() {
        // Comes to 500 * 199 * 5 * 8 = 3,980,000 vertices. The 199 are the gaps between the 200
        // samples of a stroke.
        constexpr std::size_t leastVertices = strokeCount * (samplesPerStroke - 1) * 5 * 8;
        bench::require(objects().size() == strokeCount && sum(&osg::Array::getNumElements) >= leastVertices,
                       "the reference work has all its strokes and vertices");
    }

    // Has the default seed, so each ReferenceWork in a run draws the same tangle.
    std::mt19937 random;
};

/// The most that the process has held so far.
double peakMegabytes() {
    // Linux gives the peak in a line such as "VmHWM: 512000 kB", which would be 500 here. Without
    // that line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// First, while the process has done nothing else.
void holding(benchmark::State& state) {
    // The peak never falls again when memory is freed, so a benchmark that ran earlier would spoil
    // this figure.
    for (auto _ : state) {
        ReferenceWork work;
        work.sendTo("QuickSave", korvex::MessageBool{true});
        work.sendTo("QuickLoad", korvex::MessageInt{1});
        // Loading alone does not finish the work; the frames let the surfaces be built, and their
        // memory counts.
        work.frames();
        ReferenceWork::requireWhole();
        bench::report("Memory for the reference painting, at its peak in saving and loading", peakMegabytes(), 500,
                      "MB");
    }
}
BENCHMARK(holding)->Iterations(1)->Unit(benchmark::kMillisecond);

void pointing(benchmark::State& state) {
    ReferenceWork work;
    work.click("Tool_Tongs"); // Both hands point.
    // Rebuilding a surface would raise the modification count of its vertex array, so an unchanged
    // sum at the end shows that pointing rebuilt none.
    const std::size_t rebuilds = ReferenceWork::sum(&osg::Array::getModifiedCount);
    std::vector<double> times;
    std::size_t hits = 0;
    for (auto _ : state) {
        // The number of times taken so far serves as the step, so the hand follows the same
        // winding path, within 4 units of the centre, in each run.
        const auto step = static_cast<float>(times.size());
        const osg::Vec3f hand(4 * std::sin(step * 0.05f), 4 * std::sin(step * 0.031f), 0);
        times.push_back(bench::millisecondsOf([&] { work.moveTo(hand); }));
        // Picks once more outside the timing, to make sure that the hand mostly points at
        // something. A path through empty space would be cheap.
        hits += work.world.getScenePtr()->pick(work.world.getActualAvatarView().position, hand) != 0;
    }
    bench::require(hits > times.size() / 2, "the hand points at strokes");
    bench::require(ReferenceWork::sum(&osg::Array::getModifiedCount) == rebuilds, "no unchanged stroke is rebuilt");
    bench::report("A frame of the reference painting with two pointing hands, without drawing", bench::median(times), 2,
                  "ms");
}
BENCHMARK(pointing)->Iterations(600)->Unit(benchmark::kMillisecond);

/// An element with its name and text ready for Xerces, so that building from it measures Xerces alone.
struct Element {
    // Copies the tree below `source`. Text is kept only for elements without child elements, so
    // the white space between children is left out.
    explicit Element(const xercesc::DOMElement& source) : name(source.getNodeName()) {
        for (const auto* child = source.getFirstElementChild(); child; child = child->getNextElementSibling())
            children.emplace_back(*child);
        if (children.empty())
            text = source.getTextContent();
    }

    void appendTo(xercesc::DOMNode& parent, xercesc::DOMDocument& document) const {
        // appendChild() returns the node that it added, which becomes the parent for the text and
        // the children.
        xercesc::DOMNode* element = parent.appendChild(document.createElement(name.c_str()));
        if (!text.empty())
            element->appendChild(document.createTextNode(text.c_str()));
        for (const Element& child : children)
            child.appendTo(*element, document);
    }

    std::u16string name, text;
    std::vector<Element> children;
};

void writeWithXercesAlone(const Element& root, const char* path) {
    auto& xerces = *xercesc::DOMImplementationRegistry::getDOMImplementation(u"Range");
    xercesc::DOMDocument* document = xerces.createDocument();
    // The document serves as parent too, since it was created without a root element; `root`
    // becomes that element.
    root.appendTo(*document, *document);
    xercesc::LocalFileFormatTarget file(path);
    xercesc::DOMLSOutput* output = xerces.createLSOutput();
    output->setByteStream(&file);
    xercesc::DOMLSSerializer* writer = xerces.createLSSerializer();
    writer->write(document, output);
    // Xerces objects made by a factory are given back with release(), not deleted. The document
    // goes last, after the writer that has read it.
    writer->release();
    output->release();
    document->release();
}

void saving(benchmark::State& state) {
    ReferenceWork work;
    // Saving comes first, because the next statement parses the saved file.
    const std::size_t size = work.save().size();
    const Element root(*korvex::XmlDocument::parseFile(savedFile).get()->getDocumentElement());
    std::vector<double> ratios;
    // Each ratio comes from two runs close together, so a slow spell of the machine tends to weigh
    // on both.
    for (auto _ : state)
        ratios.push_back(bench::millisecondsOf([&] { work.sendTo("QuickSave", korvex::MessageBool{true}); }) /
                         bench::millisecondsOf([&] { writeWithXercesAlone(root, "bare.xml"); }));
    // Compares whole thousands of bytes, so that a small difference, as in the header, is usually
    // let through.
    bench::require(std::filesystem::file_size("bare.xml") / 1000 == size / 1000, "both write the same document");
    bench::report("Saving the reference painting, by the time of Xerces alone", bench::median(ratios), 1.5, "x");
}
BENCHMARK(saving)->Iterations(5)->Unit(benchmark::kMillisecond);

void loading(benchmark::State& state) {
    ReferenceWork work;
    work.save();
    // The frames belong to the measured time, because the surfaces are built in them and not while
    // the file is read.
    const auto loadAndBuild = [&] {
        work.sendTo("QuickLoad", korvex::MessageInt{1});
        work.frames();
    };
    std::vector<double> ratios;
    for (auto _ : state)
        ratios.push_back(bench::millisecondsOf(loadAndBuild) /
                         bench::millisecondsOf([] { xercesc::XercesDOMParser().parse(savedFile.c_str()); }));
    // Looks at what the last load left behind; a load that dropped strokes would otherwise only
    // seem quick.
    ReferenceWork::requireWhole();
    bench::report("Loading the reference painting with its surfaces, by the time of a bare parse",
                  bench::median(ratios), 2, "x");
}
BENCHMARK(loading)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
