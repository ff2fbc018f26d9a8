#pragma once

#include "Canvas.h"

#include <deque>
#include <mutex>
#include <string>

namespace APGUI {

/// The last few messages for the user, each shown for a moment.
class Toasts {
public:
    /// May be called from any thread. A message that is showing already stays longer instead of showing twice.
    void add(std::string_view words, bool isError);
    void age(double seconds);
    void draw(Canvas& canvas);

private:
    struct Toast {
        std::string words;
        bool isError;
        double secondsLeft;
    };

    std::mutex mutex;
    std::deque<Toast> toasts;
};

} // namespace APGUI
