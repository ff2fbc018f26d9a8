#include "core/ArtWorkFolder.h"
#include "core/Diagnostics.h"
#include "core/QVEnvironment.h"

#include <korvex/World.h>

#include <osgUtil/SmoothingVisitor>

#include <ctime>
#include <utility>

namespace APQUENVARA {

namespace {

/// Edges sharper than this stay edges when the pointers' normals are smoothed.
const double creaseAngle = osg::DegreesToRadians(50.0);

korvex::Tick now() {
    return korvex::Timer::instance()->tick();
}

std::string autoSaveName() {
    const std::time_t time = std::time(nullptr);
    std::array<char, 99> name{};
    std::strftime(name.data(), name.size(), "QV_autosave_%d_%m_%Y__%H_%M_%S.xml", std::localtime(&time));
    return name.data();
}

} // namespace

void QVEnvironment::update() {
    updateSelections();
    autoSave();
    if (autoRotation && !grabbing)
        rotateArea(korvex::Timer::delta_s(lastTick, now()));
    if (scaleDirection != 0)
        scaleArea();
    if (std::exchange(firstFrame, false))
        finishStartUp();
    lastTick = now();
}

void QVEnvironment::autoSave() {
    // By the count of whole periods, so that a slow frame which jumps over the very second still saves.
    const int elapsed = static_cast<int>(korvex::Timer::delta_s(startTick, now()));
    if (autoSavePeriod <= 0 || elapsed / autoSavePeriod == lastAutoSaveSecond / autoSavePeriod)
        return;
    lastAutoSaveSecond = elapsed;
    printLine("auto-saving....");
    saveArtwork(autoSaveFolder, autoSaveName());
}

void QVEnvironment::finishStartUp() {
    createMenuAbilities();
    switchOnCurrentController();

    osgUtil::SmoothingVisitor smoothing;
    smoothing.setCreaseAngle(creaseAngle);
    for (const korvex::ObjectID id : {CursorParentObjectID, SecondPointerObjectID}) {
        if (korvex::EnvironmentObject* pointer = korvex::world().getScenePtr()->getEnvironmentObject(id))
            pointer->accept(smoothing);
        else
            printError("QVEnvironment::update", "The scene has no pointer object " + std::to_string(id) + ".");
    }
    // A work that was loaded before the first frame keeps the time it brought.
    artTimeStartTick = now();
}

void QVEnvironment::restartArtTime() {
    artTimeStartTick = now();
    loadedArtTime = 0;
}

double QVEnvironment::getArtTime() const {
    return loadedArtTime + korvex::Timer::delta_s(artTimeStartTick, now());
}

} // namespace APQUENVARA
