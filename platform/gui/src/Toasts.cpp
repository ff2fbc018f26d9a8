/*
 * Keeps a short queue of messages, oldest first, and paints them in that order down the right
 * side. `add` puts a message in with its time to live, `age` counts that time down and drops what
 * has run out, and `draw` fades the last moments. All three lock the same mutex, since messages
 * may arrive from other threads while a frame is drawn.
 */
#include "Toasts.h"

#include <korvex/ValueText.h>

namespace APGUI {
namespace {

constexpr std::size_t mostShown = 3;
constexpr std::size_t longestText = 400;
constexpr double noticeSeconds = 3, errorSeconds = 8, fadeSeconds = 0.4;

} // namespace

void Toasts::add(std::string_view words, bool isError) {
    // The cut comes before the comparison below, so two messages that share their first 400 bytes
    // count as the same one.
    words = korvex::trimmed(words).substr(0, longestText);
    if (words.empty())
        return;

    const std::scoped_lock lock(mutex);
    // A repeated message is taken out and added again at the end, with its full time and the
    // latest error flag. It thereby frees its own slot, and no other message has to give way.
    std::erase_if(toasts, [words](const Toast& toast) { return toast.words == words; });
    // When three are showing, the oldest notice makes room; only if all are errors does the oldest
    // error go. With error A, notice B and notice C, B is dropped.
    if (toasts.size() == mostShown) {
        const auto notice = std::ranges::find(toasts, false, &Toast::isError);
        toasts.erase(notice != toasts.end() ? notice : toasts.begin());
    }
    toasts.push_back({std::string(words), isError, isError ? errorSeconds : noticeSeconds});
}

void Toasts::age(double seconds) {
    const std::scoped_lock lock(mutex);
    for (Toast& toast : toasts)
        toast.secondsLeft -= seconds;
    std::erase_if(toasts, [](const Toast& toast) { return toast.secondsLeft <= 0; });
}

void Toasts::draw(Canvas& canvas) {
    constexpr float widest = 281, belowTheBars = 56, pictureSize = 18;
    const osg::Vec2f padding(theme::padding, 9);
    const float indent = pictureSize + 9;
    Box room = canvas.room();
    room.cutTop(belowTheBars);

    const std::scoped_lock lock(mutex);
    for (const Toast& toast : toasts) {
        const osg::Vec2f text = canvas.sizeOfParagraph(toast.words, widest, Font::body);
        // Cutting from the room moves its top down, so the next message lands below this one.
        Box box = room.cutTop(text.y() + 2 * padding.y());
        room.cutTop(theme::gap);
        // At the side, where they cover the least of the work.
        box = box.cutRight(indent + widest + 2 * padding.x());

        // Full opacity until 0.4 seconds are left, then a linear fade: 0.1 seconds give 0.25.
        canvas.setOpacity(static_cast<float>(std::min(toast.secondsLeft / fadeSeconds, 1.0)));
        canvas.card(box, theme::popup, theme::panelRounding);
        canvas.mark(toast.words, box);
        box = box.inset(padding.x(), padding.y());
        canvas.picture(toast.isError ? "alert" : "info", {box.left, box.top - 1, pictureSize, pictureSize},
                       toast.isError ? theme::bad : theme::brightAccent);
        canvas.paragraph(toast.words, {box.left + indent, box.top, widest, box.height}, theme::text, Font::body);
    }
    // The opacity stays set on the canvas, so it is put back for whatever is drawn next.
    canvas.setOpacity(1);
}

} // namespace APGUI
