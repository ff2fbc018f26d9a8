/*
 * Feeds damaged files to a running studio and checks that it either refuses them cleanly or can
 * work with what it took. Each round damages a sound text at random, has the studio load it, and
 * tells the two outcomes apart by whether an object painted just before is still in the scene.
 * After a refusal an error must have been written and the number of objects must be unchanged;
 * after a success the objects are picked, played back, drawn and saved. One studio serves all
 * rounds of a test, so trouble left behind by one file can surface in a later round.
 */
#include "Abuse.h"

#include <korvex/ReaderWriter.h>

#include <xercesc/dom/DOM.hpp>

#include <gtest/gtest.h>

using namespace korvex;
using test::Studio;

namespace {

// Covers both limits of a 32-bit integer, a number too long for 64 bits, and values too large or
// too small for an ordinary float.
const std::array oddNumbers{
    "0",    "-1",    "1",     "-7.5",  "3000", "2147483647", "-2147483648", "99999999999999999999",
    "1e38", "-1e38", "1e308", "1e-38", "nan",  "inf",        "x",           ""};

// Lists all descendants but not the element itself, so the root is never dropped, doubled or
// spoilt.
void collect(DOMNode* element, std::map<std::string, std::vector<DOMNode*>>& byName) {
    for (DOMNode* child : ReaderWriter::childElements(element)) {
        byName[ReaderWriter::getNodeName(child)].push_back(child);
        collect(child, byName);
    }
}

// Puts one odd value in place of all the words or of about half. With -1, the text 1 0 0 may
// become -1 -1 -1 or 1 -1 0. Elements with children are left alone, because setting their text
// would delete those children.
void spoilNumbers(DOMNode* element, abuse::Dice& dice) {
    if (!ReaderWriter::childElements(element).empty())
        return;
    const std::string before = ReaderWriter::getStringValue(element, ReaderWriter::getNodeName(element));
    const std::string odd = dice.pick(oddNumbers);
    const bool all = dice.oneIn(2);
    std::string after;
    for (std::string_view rest = before; !rest.empty();) {
        const std::string word(takeWord(rest));
        after += (all || dice.oneIn(2) ? odd : word) + ' ';
    }
    element->setTextContent(std::u16string(after.begin(), after.end()).c_str());
}

/// Cuts the text short, or drops, doubles or spoils a few of its elements.
std::string mutate(const std::string& text, abuse::Dice& dice) {
    // One text in twelve loses its end, at least the last character. The text must not be empty,
    // or the draw would divide by zero.
    if (dice.oneIn(12))
        return text.substr(0, dice.below(text.size()));
    const XmlDocument document = XmlDocument::parseText(text);
    // Chosen by name first, or the thousands of samples would take every hit.
    std::map<std::string, std::vector<DOMNode*>> byName;
    collect(document.root(), byName);
    for (std::size_t count = 1 + dice.below(4); count > 0; --count) {
        DOMNode* element = dice.pick(dice.pick(byName).second);
        // The lists are not updated after a removal, so an element can be picked again once it is
        // out of the tree. It then has no parent and can only be spoilt.
        DOMNode* parent = element->getParentNode();
        // The second draw happens only when the first fails, so for an element with a parent the
        // odds are 6 in 36 to drop, 5 to double and 25 to spoil.
        if (parent && dice.oneIn(6))
            parent->removeChild(element);
        else if (parent && dice.oneIn(6))
            parent->insertBefore(element->cloneNode(true), element);
        else
            spoilNumbers(element, dice);
    }
    return document.toString();
}

// A stroke has twelve vertices, three at each of four x positions, and each vertex has six
// numbers, the first being 0 1 0 0 0 1. The stroke is written twice to agree with the count of 2.
std::string recordedPainting() {
    std::string stroke = "<Stroke><A>2</A><B>3</B>";
    for (const char* x : {"0", "1", "2", "4"})
        for (const char* place : {" 1 0", " 0 1", " -1 -1"})
            stroke += std::string("<Vertex>") + x + place + " 0 0 1</Vertex>";
    stroke += "<Colour>1 0.5 0</Colour></Stroke>";
    return "<Modeller><Scene><QVArea-Position>1 0 0</QVArea-Position><QVArea-Rotation>0 0 0 1</QVArea-Rotation>"
           "<QVArea-Scale>1 1 1</QVArea-Scale></Scene><StrokeCount>2</StrokeCount>" +
           stroke + stroke + "</Modeller>";
}

struct BadFiles : testing::Test {
    ~BadFiles() override {
        // Uses printf because std::cout is still silenced here: the members are destroyed only
        // after this body. The memory figure is the peak of the whole process, so it includes
        // earlier tests.
        std::printf("%d taken, %d refused; the slowest took %.2f s; at most %ld MB were held\n", taken, refused,
                    slowest, abuse::processStatus("VmHWM") / 1024);
    }

    /// The file is either taken, and then all of the studio must cope with it, or refused without harm.
    void tryFile(const std::string& path, const std::string& text, const std::string& pin,
                 const KorvexMessage& message) {
        test::writeFile(path, text);
        studio.click("switchContext@Ctrl_FreeHandPainting");
        studio.drag({{0, 0, 0}, {1, 1, 0}});
        // Painted after the file was written, so it cannot be part of it. A load that replaces the
        // work takes it out of the scene, and the reference keeps it alive to be asked for its
        // parents.
        const osg::ref_ptr<APQUENVARA::PoA> witness = Studio::objects().back();
        const std::size_t objectCount = abuse::allObjects().size();
        // Drops older messages, so that the check after a refusal sees only what this load wrote.
        quiet.takeErrors();

        const auto start = std::chrono::steady_clock::now();
        studio.sendTo(pin, message);
        if (witness->getNumParents() > 0) {
            ++refused;
            ASSERT_NE(quiet.takeErrors(), "");
            ASSERT_EQ(abuse::allObjects().size(), objectCount);
        } else {
            ++taken;
            useWork();
        }
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    void useWork() {
        for (const auto& object : abuse::allObjects()) {
            object->createMenuStructure(*osg::ref_ptr(new korvexUtils::MenuRoot));
            world().getScenePtr()->pick({0, 0, 24}, object->getBound().center());
        }
        for (const char* technique : {"Ctrl_FreeHandPainting", "Ctrl_StringSculptures"}) {
            studio.click(std::string("switchContext@") + technique);
            studio.click("PlaybackPlayPauseIcon");
            studio.frames(2);
            studio.click("PlaybackPlayPauseIcon");
        }
        // Collecting the corners reads every index, as drawing would.
        abuse::drawnVertices(Studio::artArea());
        XmlDocument::parseText(studio.save());
        studio.sendTo("ResetQVArea", MessageBool{false});
    }

    // Declared before the studio, so it is already quiet while the studio starts and still quiet
    // while it shuts down.
    abuse::Quiet quiet;
    abuse::Dice dice;
    Studio studio;
    const std::string quickSave = Studio::userData + "Quicksave.xml";
    int taken = 0;
    int refused = 0;
    double slowest = 0;
};

} // namespace

TEST_F(BadFiles, ArtWorks) {
    abuse::fillWithEveryTechnique(studio);
    const std::string work = studio.save();
    // Every round damages the same sound text, so faults do not pile up. The loop has to ask for
    // failures itself, because a failed assertion only leaves the function it stands in.
    for (int round = 0; round < abuse::rounds(60) && !HasFailure(); ++round)
        tryFile(quickSave, mutate(work, dice), "QuickLoad", MessageInt{1});
}

TEST_F(BadFiles, RecordedPaintings) {
    for (int round = 0; round < abuse::rounds(150) && !HasFailure(); ++round)
        tryFile(Studio::userData + "modeller_scene_01.xml", mutate(recordedPainting(), dice), "Import",
                MessageBool{true});
}

TEST_F(BadFiles, Symmetries) {
    const std::string folder = "data/Quenvara/Symmetries/";
    studio.click("switchContext@Ctrl_PolyhedraSculptures");
    studio.click("NewSculpture:Dodecahedron");
    studio.click("Tool_Brush");
    studio.drag({{0, 0, 5}, {1.2F, 0.2F, 5}, {2.5F, 0, 5}, {3, 2, 5}});
    const std::string work = studio.save();
    for (int round = 0; round < abuse::rounds(100) && !HasFailure(); ++round) {
        const std::string path =
            folder + dice.pick(std::array{"Dodecahedron.xml", "DodecahedronTemplate.xml", "Icosahedral.xml"});
        // Here the saved work stays sound and the damage goes into a data file of the program, so
        // the good text is kept to be put back.
        const std::string sound = test::readFile(path);
        test::writeFile(path, mutate(sound, dice));
        tryFile(quickSave, work, "QuickLoad", MessageInt{1});
        // Also reached after a failed assertion in the call above, so the next round and later
        // tests find the file whole.
        test::writeFile(path, sound);
    }
}
