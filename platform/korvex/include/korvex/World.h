#pragma once

#include <korvex/AvatarView.h>
#include <korvex/DeviceManager.h>
#include <korvex/EventDispatcher.h>
#include <korvex/PluginManager.h>
#include <korvex/Scene.h>
#include <korvex/Scheduler.h>

#include <osg/FrameStamp>

namespace korvex {

/// What plug-ins may know of the window.
class Viewer {
public:
    /// Whether the keyboard and the mouse are the window's at present.
    virtual bool isForeground() const = 0;

protected:
    ~Viewer() = default;
};

/// Everything that runs: the plug-ins, the scene, the abilities, the devices, and what drives and connects them.
/// One world exists at a time, and all of it is used from one thread.
class World {
public:
    World();
    /// Closes the devices, destroys the abilities (the last one made first) and the objects, then lets the plug-ins go.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that exists now, or null.
    static World* instance();

    Scene* getScenePtr() { return &scene; }
    Scheduler* getSchedulerPtr() { return &scheduler; }
    EventDispatcher* getEventDispatcherPtr() { return &dispatcher; }
    DeviceManager* getDeviceManagerPtr() { return &devices; }
    PluginManager* getPluginManagerPtr() { return &plugins; }
    AvatarView& getActualAvatarView() { return view; }
    /// Null while there is no window.
    Viewer* getViewerPtr() const { return viewer; }
    void setViewer(Viewer* window) { viewer = window; }

    /// A new ability of the plug-in, not yet initialised, for `owner` or (null) for the world. Null for a name that the
    /// plug-in does not offer, and, after an error line, for a plug-in that cannot be loaded.
    Ability* createAbility(const std::string& plugin, const std::string& name, EnvironmentObject* owner);
    Ability* addAbility(std::unique_ptr<Ability> ability, EnvironmentObject* owner);

    /// The first ability named "plugin::name", whoever owns it, if it is of that kind; else null.
    template <class Kind = Ability>
    Kind* getAbility(std::string_view qualifiedName) const {
        return dynamic_cast<Kind*>(findAbility(qualifiedName));
    }

    /// Polls the devices, runs the scheduler, then the update callbacks of the scene graph.
    void frame();
    /// Counts the frames; its times are the Timer's seconds since the world was made.
    osg::FrameStamp* getFrameStamp() const { return frameStamp.get(); }

    /// Ends the frame loop after the present frame. The first call settles the program's exit status.
    void stop(int status);
    /// Nothing while the frame loop is to go on.
    std::optional<int> getExitStatus() const { return exitStatus; }

private:
    friend class EnvironmentObject;

    Ability* findAbility(std::string_view qualifiedName) const;
    void destroyAbilities(const std::function<bool(const Ability&)>& doomed);

    PluginManager plugins;
    EventDispatcher dispatcher;
    Scheduler scheduler;
    Scene scene;
    DeviceManager devices;
    std::vector<std::shared_ptr<Ability>> abilities;
    AvatarView view;
    Viewer* viewer = nullptr;
    osg::ref_ptr<osg::FrameStamp> frameStamp = new osg::FrameStamp;
    Tick startTick = Timer::instance()->tick();
    std::optional<int> exitStatus;
};

/// The world, for code that only runs while there is one. Destructors ask World::instance().
inline World& world() {
    return *World::instance();
}

} // namespace korvex
