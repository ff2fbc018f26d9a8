#pragma once

#include <osg/Group>

#include <string>

namespace osgParticle {
class ParticleSystem;
class ParticleSystemUpdater;
} // namespace osgParticle

namespace APQUENVARA {

struct ParticleSettings {
    double lifeTime;          ///< Seconds.
    float rateMin, rateMax;   ///< Particles a second.
    float sizeMin, sizeMax;   ///< At birth and at death.
    float speedMin, speedMax; ///< At birth.
    float thetaMax;           ///< The widest angle from the z axis at which a particle leaves, in units of pi.
    const char* texturePath;  ///< The effect runs without a picture when this cannot be read.
};

/// Particles that are born at a moving node and stay behind in the frame of another. The effect is in the scene for
/// as long as this object lives. osgParticle moves it in the cull traversal, by the frame stamp's time.
class ParticleEffect {
public:
    /// All effects share one updater, which the first adds to `sceneRoot`.
    ParticleEffect(osg::Group& sceneRoot, osg::Group& emitterParent, osg::Group& systemParent,
                   const ParticleSettings& settings);
    ~ParticleEffect();

    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

private:
    osg::ref_ptr<osgParticle::ParticleSystemUpdater> updater;
    osg::ref_ptr<osgParticle::ParticleSystem> system;
    osg::NodeList nodes;
};

} // namespace APQUENVARA
