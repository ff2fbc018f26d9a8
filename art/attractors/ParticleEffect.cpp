/*
 * Assembles an effect from an emitter, a program and a geode that all work on one particle system.
 * The emitter goes under one parent and the other two under another, so the source can move
 * without dragging along the particles already born. The constructor registers the system with a
 * shared updater and attaches the nodes; the destructor undoes both.
 */
#include "attractors/ParticleEffect.h"

#include "attractors/Translucency.h"

#include <korvex/EnvironmentObject.h>

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/Texture2D>
#include <osgDB/ReadFile>
#include <osgParticle/AccelOperator>
#include <osgParticle/ModularEmitter>
#include <osgParticle/ModularProgram>
#include <osgParticle/ParticleSystemUpdater>

namespace APQUENVARA {
namespace {

constexpr float particleMass = 0.01f;

osgParticle::ParticleSystemUpdater* updaterOf(osg::Group& sceneRoot) {
    // Looks only at direct children of the root, so an updater placed deeper would not be found
    // and a second one would be added.
    for (unsigned i = 0; i < sceneRoot.getNumChildren(); ++i)
        if (auto* updater = dynamic_cast<osgParticle::ParticleSystemUpdater*>(sceneRoot.getChild(i)))
            return updater;
    auto* updater = new osgParticle::ParticleSystemUpdater;
    sceneRoot.addChild(updater);
    return updater;
}

osg::ref_ptr<osgParticle::ParticleSystem> createSystem(const ParticleSettings& settings) {
    osg::ref_ptr system = new osgParticle::ParticleSystem;
    osg::StateSet& state = *system->getOrCreateStateSet();
    state.setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    // The image is null when the file cannot be read, which leaves the texture empty and does not
    // stop the effect.
    state.setTextureAttributeAndModes(0, new osg::Texture2D(osgDB::readRefImageFile(settings.texturePath)));
    // No point size or point sprite: the particles are quads, and a point sprite on Mesa's software renderer makes
    // each of them a flat grey square.
    state.setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
    makeTranslucent(state);

    osgParticle::Particle particle;
    particle.setShape(osgParticle::Particle::QUAD);
    particle.setSizeRange({settings.sizeMin, settings.sizeMax});
    particle.setLifeTime(settings.lifeTime);
    particle.setMass(particleMass);
    // The system copies this template for new particles, so size, life time and mass have to be
    // set before it is handed over.
    system->setDefaultParticleTemplate(particle);
    return system;
}

osg::ref_ptr<osg::Node> createEmitter(osgParticle::ParticleSystem* system, const ParticleSettings& settings) {
    osg::ref_ptr counter = new osgParticle::RandomRateCounter;
    counter->setRateRange(settings.rateMin, settings.rateMax);
    osg::ref_ptr shooter = new osgParticle::RadialShooter;
    // Theta is measured from the emitter's z axis: a `thetaMax` of 0.25 gives a cone that reaches
    // 45 degrees to each side. No placer is set, so particles start at the emitter's origin.
    shooter->setThetaRange(0, settings.thetaMax * osg::PIf);
    shooter->setInitialSpeedRange(settings.speedMin, settings.speedMax);

    osg::ref_ptr emitter = new osgParticle::ModularEmitter;
    emitter->setParticleSystem(system);
    emitter->setCounter(counter);
    emitter->setShooter(shooter);
    return emitter;
}

osg::ref_ptr<osg::Node> createProgram(osgParticle::ParticleSystem* system) {
    osg::ref_ptr program = new osgParticle::ModularProgram;
    program->setParticleSystem(system);
    program->addOperator(new osgParticle::AccelOperator);
    return program;
}

} // namespace

ParticleEffect::ParticleEffect(osg::Group& sceneRoot, osg::Group& emitterParent, osg::Group& systemParent,
                               const ParticleSettings& settings)
    : updater(updaterOf(sceneRoot)), system(createSystem(settings)) {
    // Remembers every node that it adds, since the destructor finds what to detach through this
    // list.
    const auto attach = [this](osg::Group& parent, const osg::ref_ptr<osg::Node>& node) {
        node->setNodeMask(korvex::NodeMask::drawn);
        parent.addChild(node);
        nodes.push_back(node);
    };
    osg::ref_ptr geode = new osg::Geode;
    geode->addDrawable(system);
    // Adding the geode only gets the particles drawn; the updater is what advances their system
    // from frame to frame.
    updater->addParticleSystem(system);
    attach(emitterParent, createEmitter(system, settings));
    attach(systemParent, createProgram(system));
    attach(systemParent, geode);
}

ParticleEffect::~ParticleEffect() {
    // The updater is shared and stays in the scene for other effects, so this system has to be
    // taken out of it explicitly, or the updater would keep it alive.
    updater->removeParticleSystem(system);
    for (const auto& node : nodes)
        while (node->getNumParents() > 0)
            node->getParent(0)->removeChild(node);
}

} // namespace APQUENVARA
