#pragma once

#include <osg/Referenced>
#include <osg/Vec3>
#include <osg/ref_ptr>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace loftmesh {

using Points = std::span<const osg::Vec3>;

/// `value` cut to a whole number from `least` to `most`; `least` for what is not a number.
unsigned saneCount(double value, unsigned least, unsigned most);

/// Something that surfaces are made from: a spline or a generator. Any number of surfaces may share one.
/// Changes are pushed to them, so a surface that nothing changes has nothing to check.
class Source : public osg::Referenced {
public:
    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Tells everything made from this that it has changed. The setters call it themselves; call it after changing
    /// a shared array or a sector. It costs next to nothing: the work is done when the result is next needed.
    virtual void dirty();

protected:
    /// Sets a setting, and calls `dirty` if that changes it.
    template <class Value>
    void change(Value& setting, const Value& value) {
        if (std::exchange(setting, value) != value)
            dirty();
    }

private:
    template <class>
    friend class Input;
    std::vector<const std::function<void()>*> listeners;
};

/// A reference to a source, or to none, that calls back when the source changes or is replaced.
template <class Kind>
class Input {
public:
    explicit Input(std::function<void()> onChange) : onChange(std::move(onChange)) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() { stopListening(); }

    void set(osg::ref_ptr<Kind> replacement) {
        if (replacement == source)
            return;
        stopListening();
        source = std::move(replacement);
        if (source)
            source->listeners.push_back(&onChange);
        onChange();
    }

    Kind* get() const { return source.get(); }
    Kind* operator->() const { return source.get(); }
    explicit operator bool() const { return source.valid(); }

private:
    void stopListening() {
        if (source)
            std::erase(source->listeners, &onChange);
    }

    std::function<void()> onChange;
    osg::ref_ptr<Kind> source;
};

} // namespace loftmesh
