#include "game/vehicle/controller/recorder.h"

#include "engine/scene/game.h"

namespace vesk {
namespace {

/// From a car to a step, or back.
void copyControls(const auto& from, auto& to) {
    const auto controls = [](auto& of) {
        return std::tie(of.gasInput, of.brakeInput, of.steerInput, of.handbrakeInput, of.clutchInput,
                        of.boostInput, of.idleInput, of.fuelInput, of.direction, of.currentGear,
                        of.canGoReverseNow, of.changingGear, of.lowBeamHeadLightsOn, of.highBeamHeadLightsOn,
                        of.indicatorsOn);
    };
    controls(to) = controls(from);
}

}  // namespace

void KVT_Recorder::Record() {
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
    if (!carController || drive.steps.empty()) return;
    log().info("Replaying record {}", drive.recordName);
    recorded_ = drive;
    played_ = 0;
    mode = Mode::Play;
    replayed_ = carController;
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
        Recorded::Step& step = recorded_.steps.emplace_back();
        copyControls(*carController, step);
        step.position = body.position();
        step.rotation = body.rotation();
        step.velocity = body.velocity();
        step.angularVelocity = body.angularVelocity();
    } else if (mode == Mode::Play) {
        if (!replayed_ || played_ == recorded_.steps.size()) return Stop();
        const Recorded::Step& step = recorded_.steps[played_++];
        copyControls(step, *replayed_);
        replayed_->node().setPose(step.position, step.rotation);
        replayed_->rigid->setVelocity(step.velocity);
        replayed_->rigid->setAngularVelocity(step.angularVelocity);
    }
}

}  // namespace vesk
