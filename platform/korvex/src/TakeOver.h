#pragma once

#include <osg/Referenced>

#include <memory>

namespace korvex {

/// Takes over an ability or a device. One that brings a reference count of its own is held by a reference, so that an
/// osg::ref_ptr to it that comes and goes does not destroy it.
template <class Object>
std::shared_ptr<Object> takeOver(std::unique_ptr<Object> object) {
    const auto* counted = dynamic_cast<const osg::Referenced*>(object.get());
    if (!counted)
        return object;
    counted->ref();
    return {object.release(), [counted](Object*) { counted->unref(); }};
}

} // namespace korvex
