#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace vesk {

/// A trigger in water too deep to drive in. It takes the player's car, once.
class DeepWater : public Component {
public:
    Asset<Template> brizgi;                   ///< the splash
    Asset<AudioClip> smallSplash, bigSplash;  ///< heard below and from 17 km/h

    void onTriggerEnter(Collider& other) override;

    COMPONENT(DeepWater, FIELDS(brizgi, smallSplash, bigSplash))

protected:
    virtual Sequence drown(Ref<RigidBody> car) = 0;
    Ref<RigidBody> takeCar(const Collider& entering);  ///< the player's car, the first time only
    Node& waterBody() const;
    bool levelUnfinished() const;
    Sequence showInterstitial();
    void restartLevel();

private:
    void splash(const Collider& entering, const RigidBody& car);

    bool endsLevel_ = true;  // no other ending came first
};

/// The car bobs, sinks, and the level starts again.
class waterEnter final : public DeepWater {
public:
    DERIVED_COMPONENT(waterEnter, DeepWater)

private:
    Sequence drown(Ref<RigidBody> car) override;
};

/// A bog: the car sticks fast, and the level is lost.
class waterEnterLev31 final : public DeepWater {
public:
    void onTriggerEnter(Collider& other) override;

    DERIVED_COMPONENT(waterEnterLev31, DeepWater)

private:
    Sequence drown(Ref<RigidBody> car) override;
};

/// The level starts again at once, with no show.
class waterEnterTerrain final : public DeepWater {
public:
    void onTriggerEnter(Collider& other) override;

    DERIVED_COMPONENT(waterEnterTerrain, DeepWater)

private:
    Sequence drown(Ref<RigidBody> car) override;
};

/// Bobs a drowning car up and down.
class Toplenie final : public Component {
public:
    float AngularVelocity = 0;  ///< degrees a second
    float SineFreq = 0.2f;      ///< Hz
    float Amplitude = 0.15f;    ///< m

    COMPONENT(Toplenie, FIELDS(AngularVelocity, SineFreq, Amplitude))

private:
    void onStart() override { startPos_ = node().position(); }
    void onPhysicsStep() override;

    Vec3 startPos_;
    float accuTime_ = -0.1f;  // it is held still until 0
};

}  // namespace vesk
