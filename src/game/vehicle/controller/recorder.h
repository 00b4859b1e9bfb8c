#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/controller/car.h"

namespace vesk {

/// What the driver did in one step of a recording.
struct PlayerInput {
    float gasInput, brakeInput, steerInput, handbrakeInput, clutchInput, boostInput, idleInput, fuelInput;
    int direction, currentGear;
    bool canGoReverse, changingGear, lowBeamHeadLightsOn, highBeamHeadLightsOn;
    KVT_CarControllerV3::IndicatorsOn indicatorsOn;
};

/// Where the car was in that step.
struct PlayerTransform {
    Vec3 position;
    Quat rotation;
};

/// How it was moving.
struct PlayerRigidBody {
    Vec3 velocity, angularVelocity;
};

/// A drive, step by step: the three lists are as long as each other.
struct Recorded {
    std::string recordName;
    std::vector<PlayerInput> inputs;
    std::vector<PlayerTransform> transforms;
    std::vector<PlayerRigidBody> rigids;
};

/// The drives recorded in this run: `game().shared<KVT_Records>()`.
struct KVT_Records {
    std::vector<Recorded> records;
};

/// Records the player's car, and plays a drive back through it.
class KVT_Recorder final : public Component {
public:
    enum class Mode { Neutral, Play, Record };
    Mode mode = Mode::Neutral;
    Ref<KVT_CarControllerV3> carController;

    void Record();  ///< starts, or stops and saves
    void Play();    ///< starts the last recording, or stops
    void PlayRecord(const Recorded& drive);
    void Stop();

    COMPONENT(KVT_Recorder, FIELDS(mode), OPERATIONS(Record, Play, Stop))

private:
    void onPhysicsStep() override;

    Recorded recorded_;
    std::size_t played_ = 0;
    Ref<KVT_CarControllerV3> replayed_;
};

}  // namespace vesk
