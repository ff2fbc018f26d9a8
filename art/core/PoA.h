#pragma once

#include <korvex/EnvironmentObject.h>
#include <korvexUtils/Menu.h>

namespace APQUENVARA {

class QVEnvironment;

/// A piece of art: the base of every object of the art work. The controller of its technique holds it, and hangs it
/// under the art area.
class PoA : public korvex::EnvironmentObject {
public:
    /// Every state but the first two has `update` called once a frame.
    enum State : int { Idle = 0, MarkedForRemoval = 1, Active = 2 };

    int getState() const { return state; }
    /// An object that is MarkedForRemoval is removed by its controller's next update.
    void setState(int newState);

    /// Fills in the object's context menu, whose clicks and slider moves come back through the next two.
    virtual void createMenuStructure(korvexUtils::Menu& menu) = 0;
    virtual void GUIItemClicked(const std::string& name) = 0;
    virtual void GUISliderChanged(const std::string& name, float value) = 0;
    virtual void setHighlighting(bool on) = 0;

    /// Reads the object's own element of an art-work file; 0 for success.
    virtual int load(const korvex::DOMNode* element) = 0;
    /// Fills in the object's own element.
    virtual void save(korvex::DOMNode* element) = 0;

    /// The second hand in world coordinates, and the first in those of the art area.
    osg::Vec3f getSensor1Position() const;
    osg::Quat getSensor1Orientation() const;
    osg::Vec3f getSensor0LocalPosition() const;
    osg::Quat getSensor0LocalOrientation() const;

    /// The piece of art that `node` is or is a part of; null if there is none.
    static PoA* nearestAbove(osg::Node* node);

protected:
    PoA();
    ~PoA() override;

    /// Null for an object made without one. Not for use in a destructor: the environment may be gone by then.
    QVEnvironment* environment;

private:
    int state = Idle;
};

} // namespace APQUENVARA
