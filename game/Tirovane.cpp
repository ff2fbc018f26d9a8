/*
 * Builds the gallery and its texts. initialize loads the models, takes the gun's position, makes
 * the texts, and joins the scheduler last, when the things that update touches exist. placeTarget,
 * tilt, showStatus and showPrompt also serve the running game, and need the models and texts to
 * have been made.
 */
#include "Tirovane.h"

#include <korvex/Logger.h>
#include <korvex/World.h>

#include <cstdlib>
#include <ctime>

namespace APTirovane {
namespace {

const std::string modelFolder = "data/Tirovane/models/";
const std::string fontPath = "data/fonts/arial.ttf";
const std::string startButtonText = "RIGHT BUTTON or BUTTON A\n";

constexpr korvex::ObjectID firstDamagedID = 100;
constexpr float wallScale = 1.3f;
// Nearer to the player than the crosshair, which is at -10 + 1.6 = -8.4.
constexpr float textDepth = -8;
constexpr float lineGap = 0.2f; ///< In heights of a line.
/// Texels to a glyph: enough to stay sharp in a full-screen window.
constexpr unsigned fontResolution = 64;

struct TextStyle {
    float size;
    float y;
    osgText::Text::AlignmentType alignment;
    osg::Vec4f colour;
};
const TextStyle messageStyle{1, 0, osgText::Text::CENTER_CENTER, {1, 1, 1, 1}};
const TextStyle statusStyle{0.75f, 7, osgText::Text::CENTER_TOP, {0.75f, 1, 0.75f, 1}};

osg::ref_ptr<osgText::Text> makeText(osgText::Font* font, const TextStyle& style) {
    osg::ref_ptr text = new osgText::Text;
    // Tells OSG that the text changes while the viewer runs, so that changing it and drawing it do
    // not overlap.
    text->setDataVariance(osg::Object::DYNAMIC);
    text->setFont(font);
    text->setFontResolution(fontResolution, fontResolution);
    text->setCharacterSize(style.size);
    text->setLineSpacing(lineGap);
    text->setPosition({0, style.y, textDepth});
    text->setAlignment(style.alignment);
    text->setColor(style.colour);
    return text;
}

osg::ref_ptr<osg::Geode> addToScene(osgText::Text* text) {
    osg::ref_ptr geode = new osg::Geode;
    geode->addDrawable(text);
    // The root holds a reference, so the geode lives on when the caller drops the result, as
    // createTexts does for the status text.
    korvex::world().getScenePtr()->getRoot()->addChild(geode);
    return geode;
}

} // namespace

Tirovane::Tirovane() : Ability(abilityName) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

bool Tirovane::initialize(korvex::DOMNode*) {
    korvex::logger.noticeLog("Tirovane initialization.");
    if (!createObjects())
        return false;
    // Read once, so shots keep coming from this point even if the avatar's view moves later.
    gunPoint = korvex::world().getActualAvatarView().getPosition();
    createTexts();
    korvex::world().getSchedulerPtr()->addEntity(this);
    return true;
}

bool Tirovane::createNewObject(Object& member, const std::string& path) {
    member = new korvex::EnvironmentObject;
    // Loading comes before adding, so a model that cannot be read never enters the scene; those
    // added before it stay there.
    if (!member->loadGeometry(path)) {
        korvex::logger.errorLog("ObjectAdd::createNewObject: Cannot load geometry \"%s\"", path.c_str());
        return false;
    }
    korvex::world().getScenePtr()->addEnvironmentObject(member);
    return true;
}

void Tirovane::tilt(const Object& object, double angle) {
    object->setRotation(angle, 1, 0, 0);
}

bool Tirovane::createObjects() {
    if (!createNewObject(target, modelFolder + "target.obj"))
        return false;
    placeTarget(1);

    if (!createNewObject(wall, modelFolder + "wall.obj"))
        return false;
    tilt(wall, -upright);
    wall->setPosition(-1, 0, wallDepth);
    wall->setScale(wallScale, wallScale, wallScale);

    if (!createNewObject(crosshair, modelFolder + "crossair.obj"))
        return false;
    crosshair->setPosition(0, 0, crosshairDepth);
    tilt(crosshair, upright);

    for (std::size_t i = 0; i < damagedTargets.size(); ++i) {
        if (!createNewObject(damagedTargets[i], modelFolder + "damaged" + std::to_string(i + 1) + ".obj"))
            return false;
        // Index 0 loads damaged1.obj and gets the ID 100; index 2 loads damaged3.obj and gets 102.
        damagedTargets[i]->setID(firstDamagedID + i);
    }
    return true;
}

void Tirovane::createTexts() {
    const osg::ref_ptr<osgText::Font> font = osgText::readRefFontFile(fontPath);
    messageText = makeText(font, messageStyle);
    messageGeode = addToScene(messageText);
    showPrompt("", "to begin.");
    statusText = makeText(font, statusStyle);
    addToScene(statusText);
    showStatus();
}

void Tirovane::placeTarget(std::size_t slot) {
    slotIndex = slot;
    const auto [x, y] = targetSlots[slot];
    target->setPosition(x, y, wallDepth);
}

void Tirovane::showStatus() {
    // Asks whether there is a value, not whether it is zero: a level that has just run out shows
    // 0, and the dash appears only before the first level.
    const std::string timeText = remainingTime ? std::to_string(*remainingTime) : "-";
    statusText->setText("Time: " + timeText + " Score: " + std::to_string(score));
}

void Tirovane::showPrompt(const std::string& heading, const std::string& purpose) {
    messageText->setText(heading + "Press " + startButtonText + purpose);
    // Sets every mask bit, which undoes the 0 with which countDown hides the message.
    messageGeode->setNodeMask(~0U);
}

} // namespace APTirovane
