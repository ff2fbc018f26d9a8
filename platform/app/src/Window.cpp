/*
 * Opens an OpenGL window on the X display and shows a World in it through an osgViewer. advance()
 * runs one frame's work: input, then the window's size, then the world. The world's avatar view is
 * the shared state: followSize() writes the window's size into it, and draw() copies its
 * background and matrices to the camera. Pictures are taken by drawing once more with a callback
 * that reads the frame back.
 */
#include "Desktop.h"
#include "Stage.h"
#include "WindowInput.h"

#include <app/Window.h>

#include <osg/Texture2D>
#include <osgDB/WriteFile>
#include <osgViewer/Viewer>

namespace korvex {

namespace {

constexpr unsigned samplesPerPixel = 4;

// Asks for a multisampled window first and then, if that yields none, for a plain one. A failed
// attempt gives a null context, which the cast passes on as null, so the loop goes on.
osg::ref_ptr<osgViewer::GraphicsWindow> openWindow(const AvatarView& view) {
    desktop::requireDisplay();
    for (const unsigned samples : {samplesPerPixel, 0U}) {
        const osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
        traits->readDISPLAY();
        traits->setUndefinedScreenDetailsToDefaultScreen();
        traits->width = view.width;
        traits->height = view.height;
        traits->windowName = view.title;
        traits->windowDecoration = true;
        traits->doubleBuffer = true;
        traits->sampleBuffers = samples > 0 ? 1 : 0;
        traits->samples = samples;
        const osg::ref_ptr<osg::GraphicsContext> context = osg::GraphicsContext::createGraphicsContext(traits.get());
        if (auto* window = dynamic_cast<osgViewer::GraphicsWindow*>(context.get()))
            return window;
    }
    throw std::runtime_error("the display offers no OpenGL window");
}

// Runs as the camera's final draw callback, when the frame is complete but the buffers are not yet
// swapped, so the back buffer still holds it.
struct ReadPixels : osg::Camera::DrawCallback {
    osg::ref_ptr<osg::Image> image = new osg::Image;

    void operator()(osg::RenderInfo& info) const override {
        const osg::GraphicsContext::Traits& size = *info.getState()->getGraphicsContext()->getTraits();
        // By way of a texture: read directly, Mesa's software renderer gives one sample of each pixel, not their mean.
        const osg::ref_ptr<osg::Texture2D> copy = new osg::Texture2D;
        copy->setInternalFormat(GL_RGB);
        copy->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
        copy->copyTexImage2D(*info.getState(), 0, 0, size.width, size.height);
        // Reads the texture that the copy above has left bound.
        image->readImageFromCurrentTexture(info.getContextID(), false);
    }
};

} // namespace

Window::Window(World& shown) : world(shown) {
    const osg::ref_ptr<osgViewer::GraphicsWindow> window = openWindow(world.getActualAvatarView());
    viewer = new osgViewer::Viewer;
    viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
    // The viewer would otherwise tie this thread, and every worker started from it, to one core.
    viewer->setUseConfigureAffinity(false);
    // The stage brings its own lamps, and a light of the viewer's would interfere with them.
    viewer->setLightingMode(osg::View::NO_LIGHT);
    viewer->setFrameStamp(world.getFrameStamp());
    viewer->setSceneData(makeStage(world.getScenePtr()->getRoot()));

    osg::Camera& camera = *viewer->getCamera();
    camera.setGraphicsContext(window.get());
    camera.setDrawBuffer(GL_BACK);
    camera.setReadBuffer(GL_BACK);
    camera.setCullMask(NodeMask::drawn | NodeMask::guide);
    // Keeps the near and far planes of the projection that draw() sets; OpenSceneGraph would
    // otherwise refit them to the scene.
    camera.setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    // Culling what is small on the screen would take single points and the first dab of a stroke with it.
    camera.setCullingMode(osg::CullSettings::VIEW_FRUSTUM_SIDES_CULLING);
    // Needs the graphics context set above, whose traits hold the size.
    followSize();
    viewer->realize();
    if (!viewer->isRealized())
        throw std::runtime_error("the OpenGL window cannot be shown");

    input = std::make_unique<WindowInput>(world, *window);
    // Comes last, because a constructor that throws runs no destructor, and the world would be
    // left with a pointer to a window that is gone.
    world.setViewer(this);
}

Window::~Window() {
    world.setViewer(nullptr);
}

void Window::advance() {
    // Polling also makes the window check its events, so a resize reaches followSize() in the same
    // frame.
    input->poll();
    followSize();
    world.frame();
}

osg::ref_ptr<osg::Image> Window::takePicture() {
    const osg::ref_ptr<ReadPixels> reader = new ReadPixels;
    viewer->getCamera()->setFinalDrawCallback(reader.get());
    // With the single-threaded model, drawing is over when this returns, so the image is filled.
    // The callback is then removed, or every later frame would be read back too.
    draw();
    viewer->getCamera()->setFinalDrawCallback(nullptr);
    return reader->image;
}

void Window::savePicture(const std::string& path) {
    if (!osgDB::writeImageFile(*takePicture(), path))
        throw std::runtime_error("the picture " + path + " cannot be written");
}

bool Window::isForeground() const {
    return input->isForeground();
}

void Window::followSize() {
    osg::Camera& camera = *viewer->getCamera();
    AvatarView& view = world.getActualAvatarView();
    // At least 1 each way, so that a ratio of width to height stays finite.
    view.width = std::max(1, camera.getGraphicsContext()->getTraits()->width);
    view.height = std::max(1, camera.getGraphicsContext()->getTraits()->height);
    camera.setViewport(0, 0, view.width, view.height);
}

void Window::draw() {
    const AvatarView& view = world.getActualAvatarView();
    osg::Camera& camera = *viewer->getCamera();
    camera.setClearColor(view.background);
    camera.setViewMatrix(view.getViewMatrix());
    camera.setProjectionMatrix(view.getProjectionMatrix());
    // Only culls and draws: events are polled in advance(), and the viewer's own event and update
    // traversals are not run here.
    viewer->renderingTraversals();
}

} // namespace korvex
