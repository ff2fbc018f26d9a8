/*
 * Keeps the two lists of each observer and observable in step: adding writes to both, and either
 * destructor takes itself out of the lists of the other side, so no dangling pointer is left
 * behind.
 */
#include <korvexUtils/Observer.h>

#include <algorithm>

namespace korvexUtils {

Observer::~Observer() {
    for (Observable* source : observed)
        std::erase(source->observers, this);
}

Observable::~Observable() {
    for (Observer* observer : observers)
        std::erase(observer->observed, this);
}

void Observable::addObserver(Observer* observer) {
    if (std::ranges::count(observers, observer) > 0)
        return;
    observers.push_back(observer);
    observer->observed.push_back(this);
}

// An observer destroyed earlier in the round fails the second look at the list and is skipped; one
// added during the round waits for the next call.
void Observable::notifyObservers(void* data) {
    // Over a copy, because a notification may add or destroy observers.
    for (Observer* observer : std::vector(observers))
        if (std::ranges::count(observers, observer) > 0)
            observer->notify(this, data);
}

} // namespace korvexUtils
