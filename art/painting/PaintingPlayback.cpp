/*
 * Plays the painted strokes back on one time line. The layout gives each stroke a playback start
 * from the durations before it and, in groups, from the recorded starts; the latest end is the
 * total time. The position runs from 0 to that total, and the slider shows it as a fraction. The
 * recorded starts are only read here, so the layout can be repeated at will with the same result.
 */
#include "core/Diagnostics.h"
#include "core/Menus.h"
#include "core/QVEnvironment.h"
#include "core/Utils.h"
#include "painting/Ctrl_FreeHandPainting.h"

#include <gui/Controller.h>

#include <cstdio>

namespace APQUENVARA {

namespace {

constexpr double pauseBetweenStrokes = 0.5;
/// Strokes that were begun within this many seconds of each other are played back together.
constexpr double sameMoment = 0.001;

/// Minutes, seconds and hundredths.
std::string clockText(double time) {
    constexpr int secondsPerMinute = 60, hundredthsPerSecond = 100;
    // For 75.5 seconds this leaves 15.5 beside the 1 minute; 1550 hundredths leave 50, which gives
    // 01:15:50. From 100 minutes on the first number grows wider.
    const double seconds = std::fmod(time, secondsPerMinute);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", truncated(time / secondsPerMinute), truncated(seconds),
                  truncated(seconds * hundredthsPerSecond) % hundredthsPerSecond);
    return text.data();
}

} // namespace

void Ctrl_FreeHandPainting::findPlaybackItems() {
    if (const APGUI::GUI_Controller* gui = Utils::findGUIController()) {
        playbackSlider = dynamic_cast<APGUI::Slider*>(gui->getItembyName("PlaybackSlider"));
        playPauseIcon = dynamic_cast<APGUI::Icon*>(gui->getItembyName("PlaybackPlayPauseIcon"));
    }
}

double Ctrl_FreeHandPainting::getTotalTime() const {
    // The stroke that ends last need not be the last in the list, since strokes of a group
    // overlap. An empty work gives 0.
    double latestEnd = 0;
    for (const BrushStroke& stroke : strokes())
        latestEnd = std::max(latestEnd, stroke.playbackStartTime + stroke.getDuration());
    return latestEnd;
}

std::string Ctrl_FreeHandPainting::formatTime() const {
    return clockText(playbackTime) + " / " + clockText(getTotalTime());
}

void Ctrl_FreeHandPainting::togglePlayback() {
    playing = !playing;
    if (playPauseIcon)
        playPauseIcon->setState(playing ? APGUI::Icon::running : APGUI::Icon::atRest);
    if (!playing) {
        printLine("Playback stopped by pressing icon.");
        return;
    }
    printLine("Playback started by pressing icon...");
    // Has to come before the slider is read, whose value is a fraction of the total time.
    estimateTiming();
    if (playbackSlider)
        playbackTime = playbackSlider->getValue() * getTotalTime();
    // Without a fresh tick the first step would also add the time during which nothing was
    // playing.
    lastPlaybackTick = korvex::Timer::instance()->tick();
}

void Ctrl_FreeHandPainting::stepPlayback() {
    const korvex::Tick now = korvex::Timer::instance()->tick();
    const double total = getTotalTime();
    // Cut off at the total, so that the last step shows the finished painting: from 9.9 seconds, a
    // step of 0.2 gives 10 if the total is 10. An empty work ends at its first step.
    setPlaybackTime(std::min(playbackTime + korvex::Timer::delta_s(std::exchange(lastPlaybackTick, now), now), total));
    if (playbackTime >= total) {
        printLine("Playback ended by reaching end of painting");
        endPlayback();
    }
}

void Ctrl_FreeHandPainting::endPlayback() {
    playing = false;
    // Set directly, for setPlaybackTime would also change what the strokes show.
    playbackTime = 0;
    if (playbackSlider)
        playbackSlider->setValue(0);
    if (playPauseIcon)
        playPauseIcon->setState(APGUI::Icon::atRest);
}

void Ctrl_FreeHandPainting::setPlaybackTime(double time) {
    playbackTime = time;
    for (BrushStroke& stroke : strokes())
        stroke.setPlaybackTime(time);
    // The test also keeps an empty work, whose total is 0, from dividing by zero.
    if (playbackSlider)
        playbackSlider->setValue(time > 0 ? time / getTotalTime() : 0);
}

void Ctrl_FreeHandPainting::estimateTiming() {
    if (environment->getLoadedArtTime() == 0)
        printLine("Estimation of art-work timing...");
    placeStrokesOnTimeLine();
}

void Ctrl_FreeHandPainting::placeStrokesOnTimeLine() {
    // Strokes go together only in a work that brought an art time with it, from a file or a recording. Older files
    // kept none, and began every stroke at 0.
    placeStrokesOnTimeLine(environment->getLoadedArtTime() != 0);
}

void Ctrl_FreeHandPainting::placeStrokesOnTimeLine(bool inGroups) {
    const BrushStroke* leader = nullptr;
    double nextStart = 0;
    for (BrushStroke& stroke : strokes()) {
        if (inGroups && leader && stroke.recordedStartTime - leader->recordedStartTime < sameMoment) {
            stroke.playbackStartTime = leader->playbackStartTime;
        } else {
            stroke.playbackStartTime = nextStart;
            leader = &stroke;
        }
        // The maximum lets the longest stroke of a group decide. With recorded starts of 3, 3 and
        // 10 and durations of 2, 4 and 1, the first two start at 0, the next start rises to 2.5
        // and then 4.5, and the third begins there.
        nextStart = std::max(nextStart, stroke.playbackStartTime + stroke.getDuration() + pauseBetweenStrokes);
    }
}

} // namespace APQUENVARA
