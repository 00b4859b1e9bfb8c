/*
 * Copies a car's controls, pose and motion at each physics step, and later writes them back to a
 * car step by step. `Record` and `Play` are toggles that go through `Stop`, which also hands a
 * replayed car back. `recorded_` serves both as the buffer being filled and as the drive being
 * played.
 */
#include "game/vehicle/controller/recorder.h"

#include "engine/scene/game.h"

namespace vesk {
namespace {

/// The controls of a car or of a recorded step, which keeps the car's `canGoReverseNow` as `canGoReverse`.
auto controls(auto& of, auto& canGoReverse) {
    // The tuple holds references, so this one list works in both directions: assigning one tuple
    // to another copies the fields themselves.
    return std::tie(of.gasInput, of.brakeInput, of.steerInput, of.handbrakeInput, of.clutchInput,
                    of.boostInput, of.idleInput, of.fuelInput, of.direction, of.currentGear, canGoReverse,
                    of.changingGear, of.lowBeamHeadLightsOn, of.highBeamHeadLightsOn, of.indicatorsOn);
}

}  // namespace

void KVT_Recorder::Record() {
    // Must be read before `Stop`, which resets the mode.
    const bool finishing = mode == Mode::Record;
    Stop();
    if (!carController) return;
    if (!finishing) {
        recorded_ = {};
        mode = Mode::Record;
        return;
    }
    auto& records = game().shared<KVT_Records>().records;
    recorded_.recordName = fmt::format("{}_{}", records.size(), carController->node().name());
    records.push_back(recorded_);
    log().info("Record saved!");
}

void KVT_Recorder::Play() { mode == Mode::Play ? Stop() : PlayRecord(Recorded(recorded_)); }

void KVT_Recorder::PlayRecord(const Recorded& drive) {
    Stop();
    if (!carController || drive.inputs.empty()) return;
    log().info("Replaying record {}", drive.recordName);
    recorded_ = drive;
    played_ = 0;
    mode = Mode::Play;
    // Kept apart from `carController`, which the vehicle manager sets anew each frame: `Stop` must
    // release the car that was taken over, even if the player has changed cars.
    replayed_ = carController;
    // Keeps `chooseDirection` from shifting between forward and reverse against the recording.
    replayed_->externalController = true;
}

void KVT_Recorder::Stop() {
    mode = Mode::Neutral;
    if (!replayed_) return;
    // No gear change is under way, whatever the recording last said.
    replayed_->externalController = replayed_->changingGear = false;
    replayed_ = {};
}

void KVT_Recorder::onPhysicsStep() {
    if (mode == Mode::Record && carController) {
        const RigidBody& body = *carController->rigid;
        PlayerInput& input = recorded_.inputs.emplace_back();
        controls(input, input.canGoReverse) = controls(*carController, carController->canGoReverseNow);
        recorded_.transforms.push_back({body.position(), body.rotation()});
        recorded_.rigids.push_back({body.velocity(), body.angularVelocity()});
    } else if (mode == Mode::Play) {
        if (!replayed_ || played_ == recorded_.inputs.size()) return Stop();
        const PlayerTransform& pose = recorded_.transforms[played_];
        const PlayerRigidBody& motion = recorded_.rigids[played_];
        // `played_` moves on with the last of the three reads, so all of them come from the same
        // step.
        const PlayerInput& input = recorded_.inputs[played_++];
        controls(*replayed_, replayed_->canGoReverseNow) = controls(input, input.canGoReverse);
        replayed_->node().setPose(pose.position, pose.rotation);
        replayed_->rigid->setVelocity(motion.velocity);
        replayed_->rigid->setAngularVelocity(motion.angularVelocity);
    }
}

}  // namespace vesk
