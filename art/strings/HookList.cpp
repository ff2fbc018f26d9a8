/*
 * Keeps the list of hooks and the owner's children in step: addHook enters a hook in both, and the
 * three public removers go through removeIf, which takes it out of both.
 */
#include "strings/HookList.h"

#include <osgDB/ReadFile>

namespace APQUENVARA {

HookList& HookList::getInstance() {
    static HookList instance;
    return instance;
}

osg::Node* HookList::getHookModel() {
    // The optional tells "not read yet" from "read, but failed", so a missing file is tried only
    // once.
    if (!hookModel)
        hookModel = osgDB::readRefNodeFile("data/Quenvara/Models/Icons/HookBig2.3ds");
    return hookModel->get();
}

void HookList::addHook(osg::ref_ptr<HookObject> hook) {
    owner->addEOChild(hook.get());
    hooks.push_back(std::move(hook));
}

void HookList::removeMarked() {
    removeIf([](const HookObject& hook) { return hook.getState() == PoA::MarkedForRemoval; });
}

void HookList::removeHooksOf(const Hoop& hoop) {
    removeIf([&](const HookObject& hook) { return hook.getTrackedObject() == &hoop; });
}

void HookList::removeAll() {
    removeIf([](const HookObject&) { return true; });
}

void HookList::removeIf(const std::function<bool(const HookObject&)>& goes) {
    std::erase_if(hooks, [&](const osg::ref_ptr<HookObject>& hook) {
        if (!goes(*hook))
            return false;
        // Runs before the list drops its reference, so the hook is still alive here.
        owner->removeEOChild(hook.get());
        return true;
    });
}

} // namespace APQUENVARA
