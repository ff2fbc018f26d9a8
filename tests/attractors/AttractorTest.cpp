/*
 * Tests attractors as a user meets them: entries are clicked, the hand is moved and works are
 * loaded, then parameters, point counts, shader uniforms and saved text are read back. The fixture
 * starts in the attractor context, and create() leaves the hand on the new object because a menu
 * belongs to whatever is pointed at. Points are computed in the background, so finishClouds() has
 * to run between a change and a look at the cloud. Julia is drawn by a shader instead, and its
 * changes show in uniforms.
 */
#include "Finders.h"

#include <gmock/gmock.h>

namespace APQUENVARA {
namespace {

using test::captureOutput;
using test::cloudOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

/// Within the box of a new Lorenz attractor, and beside every attractor.
const osg::Vec3f onIt(0, 0, 8);
const osg::Vec3f aside(-11, 7, 8);

class Attractors : public testing::Test, protected test::Studio {
protected:
    Attractors() : Studio("Ctrl_Attractor") {}

    /// Leaves the hands on it.
    Attractor& create(const std::string& system) {
        click(system);
        finishClouds();
        moveTo(onIt);
        return object<Attractor>(objects().size() - 1);
    }

    /// In the menu of the attractor pointed at.
    void choose(const std::string& text) {
        openMenu();
        click(text);
        click("dummy");
    }

    // The values of the first attractor, in the order parA, parB and so on.
    std::vector<double> values() {
        std::vector<double> result;
        for (const Parameter& parameter : object<Attractor>().getParameters())
            result.push_back(parameter.value);
        return result;
    }

    // The smallest work that loads. The empty Parameters element is needed: without it the context
    // loads none of its attractors.
    void loadAttractors(const std::string& elements) {
        load("<Quenvara><QV-Parameters><DefaultContext>Ctrl_Attractor</DefaultContext></QV-Parameters><Contexts>"
             "<Ctrl_Attractor><Parameters/><PoAs>" +
             elements + "</PoAs></Ctrl_Attractor></Contexts></Quenvara>");
    }

    template <class Value>
    Value uniform(const char* name) {
        // Uniform::get() returns false if the type does not match, so this checks the uniform's
        // type along with its value.
        Value value{};
        EXPECT_TRUE(object().getStateSet()->getUniform(name)->get(value)) << name;
        return value;
    }
};

TEST_F(Attractors, MenusOfferTheSystemsAndEditTheOnePointedAt) {
    EXPECT_THAT(test::outline(*openMenu()), HasSubstr("create-submenu(Lorenz Lorenz84 Rossler Pickover Ikeda Julia)"));
    Attractor& lorenz = create("Lorenz");
    EXPECT_EQ(cloudOf(lorenz).getNumIndices(), 250000);
    EXPECT_EQ(cloudOf(lorenz).getMode(), GL_POINTS);

    // The iteration count is cut to a whole number, 1234.9 to 1234. The other choices must survive
    // the new computation.
    for (const char* text : {"iteration;1234.9", "View-as-lines", "parB;6", "colorg;0.5", "size;0.5"})
        choose(text);
    finishClouds();
    EXPECT_EQ(cloudOf(lorenz).getNumIndices(), 1234);
    EXPECT_EQ(cloudOf(lorenz).getMode(), GL_LINE_STRIP);
    // The sliders show present values: parB, colorg and size as just chosen, parA, parC and parD
    // as they were made.
    EXPECT_EQ(test::outline(*openMenu()),
              "(iteration;1234 View-submenu(transparency View-sub-sub-menu(View-as-points View-as-lines "
              "View-as-triangles)) Parameters-submenu(parA;11.23 parB;6 parC;2.35 parD;0.14) "
              "color-submenu(colorr;0 colorg;0.5 colorb;0) size;0.5 random delete)");

    const std::vector<double> before = values();
    // Lorenz has four parameters, so parE names none, and "par" lacks its letter. Both must leave
    // the values alone.
    EXPECT_THAT(captureOutput([&] { choose("parE;1"), choose("par;1"); }).err, HasSubstr("'parE' selects no"));
    EXPECT_EQ(values(), before);

    // Held across the next choice, so the blending has to change in this very state set.
    const osg::StateSet& cloudState = *test::findAll<PointCloud>(lorenz).front()->getStateSet();
    EXPECT_EQ(cloudState.getMode(GL_BLEND), osg::StateAttribute::ON);
    choose("transparency");
    EXPECT_EQ(cloudState.getMode(GL_BLEND), osg::StateAttribute::OFF);
}

TEST_F(Attractors, OneThatDivergesOrComesToRestCanStillBeReached) {
    Attractor& lorenz = create("Lorenz");
    // With this value the points run off and none is left to draw. The next choose() works only if
    // the attractor can still be pointed at.
    choose("parD;0.5");
    finishClouds();
    EXPECT_EQ(cloudOf(lorenz).getNumIndices(), 0);

    choose("parD;0");
    finishClouds();
    // Leaves the attractor first, so that the next move has to find it anew near the point where
    // it came to rest.
    moveTo(aside);
    moveTo({0.2f, 0.2f, 0});
    choose("delete");
    frames();
    EXPECT_TRUE(objects().empty());
}

TEST_F(Attractors, SlidersReachTheJuliaShader) {
    create("Julia");
    EXPECT_EQ(uniform<osg::Vec3f>("diff_color"), osg::Vec3f(1, 0, 0));
    EXPECT_FLOAT_EQ(uniform<float>("epsilon"), 0.003f);
    // parA and parD are the first and last components of mu, parE counts in thousandths, so 40
    // gives 0.04, and parF is cut to a whole number, 11.7 to 11.
    for (const char* move : {"parA;0.5", "parD;0.5", "colorg;0.5", "parE;40", "parF;11.7"})
        choose(move);
    EXPECT_EQ(uniform<osg::Vec4f>("mu"), osg::Vec4f(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(uniform<osg::Vec3f>("diff_color"), osg::Vec3f(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(uniform<float>("epsilon"), 0.04f);
    EXPECT_EQ(uniform<int>("maxIterations"), 11);
    // Far too large a value ends at the upper limit of 12 instead of overflowing the int.
    choose("parF;1e30");
    EXPECT_EQ(uniform<int>("maxIterations"), 12);
}

TEST_F(Attractors, BothKindsSurviveSavingAndLoading) {
    create("Julia").setPosition(1, 2, 0);
    for (const char* move : {"parB;0.25", "parF;5", "colorb;0.75"})
        choose(move);
    // Half a turn about the Z axis, which leaves points on that axis where they are.
    create("Lorenz").setRotation(osg::Quat(0, 0, 1, 0));
    choose("iteration;2000");
    choose("parC;2.25");

    const std::string saved = save();
    EXPECT_THAT(saved, HasSubstr("<Max-iteration>5</Max-iteration>"));
    load(saved);
    finishClouds();
    // Only the part from the contexts on has to be identical.
    const auto contexts = [](const std::string& text) { return text.substr(text.find("<Contexts>")); };
    EXPECT_EQ(contexts(save()), contexts(saved));
    EXPECT_EQ(object().getPosition(), osg::Vec3f(1, 2, 0));
    EXPECT_EQ(uniform<osg::Vec4f>("mu"), osg::Vec4f(0, 0.25f, 0, 0));
    EXPECT_EQ(uniform<osg::Vec3f>("diff_color"), osg::Vec3f(1, 0, 0.75f));
    EXPECT_EQ(object(1).getOrientation(), osg::Quat(0, 0, 1, 0));
    // Index 2 is parC, set to 2.25 above.
    EXPECT_EQ(object<Attractor>(1).getParameters()[2].value, 2.25);
    EXPECT_EQ(cloudOf(object(1)).getNumIndices(), 2000);
}

TEST_F(Attractors, AJuliaColourMayHaveAnAlpha) {
    // The fourth component is dropped, as the uniform has only three.
    loadAttractors("<Attractor><Strategy>Julia</Strategy><StrategyParameters/><Color>0 0.5 1 1</Color></Attractor>");
    EXPECT_EQ(uniform<osg::Vec3f>("diff_color"), osg::Vec3f(0, 0.5f, 1));
}

// Of the four elements the empty one is removed and three stay. Ikeda without its parameters keeps
// its default values, and the counts are brought into range: -5 becomes 0 and 99999999999, too
// large for 32 bits, becomes 5000000.
TEST_F(Attractors, FaultyElementsAreReportedAndTheRestIsLoaded) {
    const auto polynomial = [](const std::string& count) {
        return "<Attractor><Strategy>Polynomial</Strategy><IterationCount>" + count +
               "</IterationCount><StrategyParameters/></Attractor>";
    };
    const std::string errors = captureOutput([&] {
                                   loadAttractors("<Attractor/><Attractor><Strategy>Ikeda</Strategy></Attractor>" +
                                                  polynomial("-5") + polynomial("99999999999"));
                               }).err;
    EXPECT_THAT(errors, HasSubstr("Created NULL Attractor object! Removing...\n"));
    EXPECT_THAT(errors, HasSubstr("OrdinaryAttractor::load - Loading failed - parameters node missing. \n"));
    EXPECT_THAT(errors, HasSubstr("IterationCount"));
    ASSERT_EQ(objects().size(), 3);
    EXPECT_THAT(values(), ElementsAre(0.55, 0.97, 7.74, 7.28));
    EXPECT_THAT(save(), AllOf(HasSubstr("<IterationCount>0<"), HasSubstr("<IterationCount>5000000<")));

    // A context without its Parameters element is a graver fault than an attractor without its
    // own: nothing of it is loaded.
    const std::string withoutParameters =
        captureOutput([&] {
            load("<Quenvara><QV-Parameters><DefaultContext>Ctrl_Attractor</DefaultContext></QV-Parameters><Contexts>"
                 "<Ctrl_Attractor><PoAs><Attractor><Strategy>Ikeda</Strategy><StrategyParameters/></Attractor>"
                 "</PoAs></Ctrl_Attractor></Contexts></Quenvara>");
        }).err;
    EXPECT_THAT(withoutParameters, HasSubstr("Ctrl_Attractor::load - Loading failed - parameters node missing. \n"));
    EXPECT_TRUE(objects().empty());
}

TEST_F(Attractors, NoCloudOfTheExampleDiverges) {
    sendTo("QuickLoad", korvex::MessageInt{102});
    finishClouds();
    // A cloud that diverges has no points, so a count above 0 tells that it did not.
    const auto clouds = test::findAll<OrdinaryAttractor>(artArea());
    EXPECT_EQ(clouds.size(), 9);
    for (OrdinaryAttractor* cloud : clouds)
        EXPECT_GT(cloudOf(*cloud).getNumIndices(), 0);
}

TEST_F(Attractors, AnExportHoldsTheCloudButNotItsBox) {
    create("Lorenz");
    choose("iteration;1000");
    finishClouds();
    click("ExportToFileObj");
    // In an OBJ file "p" lines hold points and "f" lines faces. The line break in front makes sure
    // that the letter starts a line.
    EXPECT_THAT(test::readFile(userData + "QV-Scene.obj"), AllOf(HasSubstr("\np "), Not(HasSubstr("\nf "))));
}

TEST_F(Attractors, TheWandChangesTheParameterOfTheDominantAxis) {
    create("Lorenz");
    const auto expectValues = [&](const std::vector<double>& expected) {
        // Values change in steps of 0.01, which binary fractions cannot hold exactly.
        EXPECT_THAT(values(), Pointwise(DoubleNear(1e-6), expected));
    };
    press();
    moveTo(onIt + osg::Vec3f(0.81f, 0.81f, 0));
    expectValues({11.24, 6.25, 2.35, 0.14});
    moveTo(onIt + osg::Vec3f(0.81f, 0.9f, 0)); // Too small a step.
    expectValues({11.24, 6.25, 2.35, 0.14});
    // From y = 0.9 to y = -1.62 only y differs, and axes are counted from 0.
    EXPECT_THAT(captureOutput([&] { moveTo(onIt + osg::Vec3f(0.81f, -1.62f, 0)); }).out, HasSubstr("Dominant axis: 1"));
    expectValues({11.23, 6.23, 2.35, 0.14});

    // The precision is a whole number as well, so 1.9 becomes 1.
    clickTool("precision;1.9");
    EXPECT_EQ(test::outline(*openToolMenu()), "(precision;1)");
    moveTo(onIt + osg::Vec3f(0, 0, -5));
    expectValues({11.23, 6.25, 0, 0.14});
    release();
    moveTo(aside);
    // The button goes down beside the attractor, so passing over it later in the same drag must
    // not change it.
    drag({aside, onIt, onIt * 2});
    expectValues({11.23, 6.25, 0, 0.14});
}

TEST_F(Attractors, ASliderRepeatsItsValueAfterTheWandHasChangedIt) {
    create("Julia");
    choose("parA;0.5");
    drag({onIt, onIt + osg::Vec3f(3, 0, 0)});
    EXPECT_GT(uniform<osg::Vec4f>("mu").x(), 0.53f);
    moveTo(onIt);
    // The slider sends the same 0.5 as before. It must take effect all the same, because the wand
    // has changed the parameter since.
    choose("parA;0.5");
    EXPECT_EQ(uniform<osg::Vec4f>("mu").x(), 0.5f);
}

using AttractorWorkerInStudio = Attractors;

// The alias gives this test a suite name of its own while it shares the fixture.
TEST_F(AttractorWorkerInStudio, DeletingClearingAndQuittingEndAnEndlessSearch) {
    const auto search = [&] {
        // An observer does not keep the attractor alive, so it turning invalid proves that the
        // object is really gone and not merely out of the list.
        const osg::observer_ptr<Attractor> attractor = &create("Lorenz");
        openMenu();
        for (const char* text : {"size;0", "random"})
            click(text);
        frames(3);
        EXPECT_TRUE(object<OrdinaryAttractor>().isComputing());
        return attractor;
    };
    const auto deleted = search();
    object().GUIItemClicked("delete");
    frames(2);
    EXPECT_FALSE(deleted.valid());

    const auto cleared = search();
    click("newScene@Ctrl_Attractor");
    EXPECT_FALSE(cleared.valid());
    // Left running on purpose: the fixture is torn down next, which has to end the search for the
    // test to finish.
    search();
}

} // namespace
} // namespace APQUENVARA
