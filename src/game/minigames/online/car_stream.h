#pragma once

#include "game/career/level/level_manager.h"
#include "game/minigames/online/network_view.h"

namespace vesk {

/// Carries a car of the online race from its owner to the copy on the other game. The copy follows the last
/// pose it heard of, carried on by its velocity, and drives with the owner's inputs, so that its engine,
/// gears and wheels behave alike.
class KVT_PhotonNetwork final : public Component, public Streamed {
public:
    static constexpr float snapDistance = 15;  ///< m; further off, the copy jumps to where it was told
    static constexpr float easing = 5;         ///< of the way each second

    bool isMine = false;
    Ref<KVT_CarControllerV3> carController;
    Ref<RigidBody> rigid;
    Vec3 correctPlayerPos{0};
    Quat correctPlayerRot{1, 0, 0, 0};
    Vec3 currentVelocity{0};  ///< m/s
    float updateTime = 0;     ///< seconds into the scene at which the last state came
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0,
          idleInput = 0;
    int gear = 0, direction = 1;
    bool changingGear = false, engineRunning = false;
    Ref<GameManager> GM;

    void GetValues();
    void OnPhotonSerializeView(PhotonStream& stream) override;

    COMPONENT(KVT_PhotonNetwork,
              FIELDS(isMine, correctPlayerPos, correctPlayerRot, currentVelocity, updateTime, gasInput,
                     brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, idleInput, gear,
                     direction, changingGear, engineRunning),
              OPERATIONS(GetValues))

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void follow();
    void write(PhotonStream& stream) const;
    void read(PhotonStream& stream);
};

}  // namespace vesk
