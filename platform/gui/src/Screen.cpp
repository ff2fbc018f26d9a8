/*
 * Composes each frame of the GUI on one canvas and gathers what the user did in an `Outcome`.
 * `draw` first advances the fading and the messages, then paints from back to front between the
 * canvas's `begin` and `end`. Whether a popup is open decides if the layout reacts and which
 * plates count as being under the pointer. The constructor joins the scene and the logger, and the
 * destructor leaves both.
 */
#include "Screen.h"

#include <korvex/Logger.h>
#include <korvex/World.h>

#include <cmath>

namespace APGUI {
namespace {

const osg::Vec2f smallestCanvas(1100, 740);
constexpr float opacityWhileOff = 0.3f;
/// Opacity a second. Slow to go, so that a run of short strokes does not make the panels blink.
constexpr float fadeOut = -0.8f, fadeIn = 4;

} // namespace

Screen::Screen(const std::string& fontPath) : canvas(fontPath) {
    korvex::world().getScenePtr()->getRoot()->addChild(canvas.node());
    // The listener is registered under `this`, the key by which the destructor removes it. Debug
    // lines are dropped, notices are shown as such, and every other level counts as an error.
    korvex::logger.addListener(this, [this](korvex::Logger::Level level, const std::string& line) {
        if (level != korvex::Logger::Debug)
            toasts.add(line, level != korvex::Logger::Notice);
    });
}

Screen::~Screen() {
    // The listener uses `toasts`, so it is removed before the members are destroyed.
    korvex::logger.removeListener(this);
    // The world may already be gone at this point, so it is asked for as a pointer.
    if (korvex::World* world = korvex::World::instance())
        world->getScenePtr()->getRoot()->removeChild(canvas.node());
}

void Screen::closePopup() {
    menu.reset();
    pickerOpen = false;
    // Forgetting the place lets the next picker open at the popup origin of its own time.
    pickerPlace.reset();
}

Outcome Screen::draw(const Input& input) {
    const korvex::AvatarView& view = korvex::world().getActualAvatarView();
    const osg::Vec2f window(static_cast<float>(view.width), static_cast<float>(view.height));
    // Going from 1 down to 0.3 takes 0.875 seconds, coming back 0.175. Scaling by the elapsed time
    // keeps this independent of the frame rate.
    const float fade = (input.enabled ? fadeIn : fadeOut) * static_cast<float>(input.elapsed);
    layoutOpacity = std::clamp(layoutOpacity + fade, opacityWhileOff, 1.f);
    toasts.age(input.elapsed);

    const std::optional<osg::Vec2f> pixel = input.hand ? view.toScreen(*input.hand) : std::nullopt;
    canvas.begin(window, smallestCanvas, pixel, input.buttonDown);
    Outcome outcome;
    Drawing drawing{canvas, outcome, input.tool};
    if (input.layout) {
        canvas.setLive(input.enabled && !hasPopup());
        canvas.setOpacity(layoutOpacity);
        if (input.layout->hasDepthGauge && input.hand)
            drawDepthGauge(canvas, input.hand->z());
        drawLayout(*input.layout, drawing);
    }
    toasts.draw(canvas);
    // The layout leaves its tooltip in `drawing`, and it is painted only now so that no panel or
    // message covers it.
    if (!drawing.tooltip.empty())
        drawTooltip(canvas, drawing.tooltipAbout, drawing.tooltip);
    // Drops the plates recorded for the layout, so that `pointerOnGui` below answers for the popup
    // alone.
    if (hasPopup())
        canvas.forgetPlates();
    if (menu)
        menu->draw(canvas, outcome);
    else if (pickerOpen)
        drawPicker(outcome);
    if (pixel)
        drawPointer(canvas, input.enabled && (hasPopup() || input.buttonDown || pointerOnGui()));
    canvas.end();
    // An item that opens the picker shows the colour that is to be changed.
    if (outcome.choiceColour)
        picker = ColourPicker(*outcome.choiceColour);
    return outcome;
}

void Screen::drawPicker(Outcome& outcome) {
    constexpr float width = 260, buttonHeight = 30;
    constexpr float height = 3 * theme::padding + ColourPicker::height + buttonHeight;
    // The place is chosen once and kept while the picker is open, moved as needed to fit into the
    // room.
    if (!pickerPlace) {
        const osg::Vec2f origin = canvas.popupOrigin();
        pickerPlace = Box{std::round(origin.x()), std::round(origin.y()), width, height}.keptIn(canvas.room());
    }
    canvas.setLive(true);
    canvas.plate(*pickerPlace, theme::popup);
    Box inside = pickerPlace->inset(theme::padding, theme::padding);
    if (picker.draw(canvas, inside.cutTop(ColourPicker::height), "HSLColorPicker"))
        outcome.pickedColour = picker.colour();

    const Box done = inside.cutBottom(buttonHeight);
    const Touch touch = canvas.touch(this, done);
    canvas.mark("Done", done);
    drawFace(canvas, done, touch, true, theme::control);
    canvas.text("Done", done, theme::white, Font::small, Align::centre);
    // This only reports the click; the picker stays open until `closePopup` is called.
    outcome.pickerDone = touch.clicked;
}

} // namespace APGUI
