#pragma once

#include "strings/HookObject.h"

#include <functional>

namespace APQUENVARA {

/// All hooks of the art work, in the order in which they were hung. While a hook is listed it hangs under the owner.
class HookList {
public:
    static HookList& getInstance();

    /// The art area; to be set before a hook is added.
    void setOwner(korvex::EnvironmentObject* artArea) { owner = artArea; }
    /// The model that all hooks share, read when it is first asked for. Null if that failed.
    osg::Node* getHookModel();

    const std::vector<osg::ref_ptr<HookObject>>& getHooks() const { return hooks; }
    void addHook(osg::ref_ptr<HookObject> hook);
    void removeMarked();
    void removeHooksOf(const Hoop& hoop);
    void removeAll();

private:
    void removeIf(const std::function<bool(const HookObject&)>& goes);

    std::vector<osg::ref_ptr<HookObject>> hooks;
    korvex::EnvironmentObject* owner = nullptr;
    std::optional<osg::ref_ptr<osg::Node>> hookModel;
};

} // namespace APQUENVARA
