#pragma once

#include <vector>

namespace korvexUtils {

class Observable;

/// Either side may be destroyed first: it then leaves the other by itself.
class Observer {
public:
    /// What `data` points to is between the two sides; it may be null.
    virtual void notify(Observable* source, void* data) = 0;

    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

protected:
    Observer() = default;
    virtual ~Observer();

private:
    friend class Observable;
    std::vector<Observable*> observed;
};

class Observable {
public:
    /// Adding twice is adding once.
    void addObserver(Observer* observer);
    void notifyObservers(void* data);

    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

protected:
    Observable() = default;
    virtual ~Observable();

private:
    friend class Observer;
    std::vector<Observer*> observers;
};

} // namespace korvexUtils
