/*
 * Keeps the copy of a rival's car in step with its owner's. On the owner's side each state is
 * written from the car controller and the body; on the other side it is read into the fields here,
 * and every physics step moves the copy towards them and hands their inputs to its controller.
 * Where there is no online manager the component removes itself and the view. Nothing streams
 * until onStart has found the controller.
 */
#include "game/minigames/online/car_stream.h"

namespace vesk {
namespace {

/// The rotation part of the way to another, kept a rotation.
Quat blend(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so the sign is turned to blend the
    // shorter way round. Without it, halfway from (1, 0, 0, 0) to (-1, 0, 0, 0) would sum to zero,
    // which cannot be normalized.
    if (dot(from, to) < 0) to = -to;
    return normalize(from * (1 - share) + to * share);
}

}  // namespace

void KVT_PhotonNetwork::onCreate() {
    GM = GameManager::of(scene());
    if (GM && GM->online) return;
    // Career levels and the offline race drive the same cars, with no one to tell.
    if (const Ref<PhotonView> view = node().get<PhotonView>()) view->destroy();
    destroy();
}

void KVT_PhotonNetwork::onStart() {
    carController = node().get<KVT_CarControllerV3>();
    rigid = node().get<RigidBody>();
    PhotonView& view = *node().get<PhotonView>();
    view.synchronization = PhotonView::ViewSynchronization::Unreliable;
    // Makes the car's own pose the first target, so that a copy stays where it was spawned until a
    // state comes, instead of heading for the origin.
    GetValues();
    node().setTag(view.IsMine() ? "Player" : "Opponent");
    node().setName(node().name() + std::to_string(view.viewID));
    view.synchronization = PhotonView::ViewSynchronization::UnreliableOnChange;
}

void KVT_PhotonNetwork::GetValues() {
    if (!carController) return;
    const KVT_CarControllerV3& car = *carController;
    correctPlayerPos = node().position();
    correctPlayerRot = node().rotation();
    gasInput = car.gasInput;
    brakeInput = car.brakeInput;
    steerInput = car.steerInput;
    handbrakeInput = car.handbrakeInput;
    boostInput = car.boostInput;
    clutchInput = car.clutchInput;
    idleInput = car.idleInput;
    gear = car.currentGear;
    direction = car.direction;
    changingGear = car.changingGear;
    engineRunning = car.engineRunning;
    updateTime = clock().sinceSceneStart();
}

void KVT_PhotonNetwork::onPhysicsStep() {
    if (!game().shared<RoomClient>().connectedAndReady() || !carController) return;
    isMine = node().get<PhotonView>()->IsMine();
    // The owner drives only between the lights' go and the finish, whatever the car's own flag says.
    carController->canControl = isMine && GM && GM->canStartNow && !GM->ended;
    carController->externalController = !isMine;
    if (!isMine) follow();
}

void KVT_PhotonNetwork::follow() {
    // Carries the reported place on by the age of the state: at 20 m/s and 0.1 s old, the target
    // lies 2 m ahead.
    const Vec3 projected = correctPlayerPos + currentVelocity * (clock().sinceSceneStart() - updateTime);
    if (distance(node().position(), correctPlayerPos) < snapDistance) {
        // With a step of 0.02 s the share is 0.1, a tenth of what is left each step. The clamp
        // keeps a step longer than 0.2 s from overshooting the target.
        const float share = clamp01(easing * dt());
        node().setPose(lerp(node().position(), projected, share),
                       blend(node().rotation(), correctPlayerRot, share));
    } else {
        node().setPose(correctPlayerPos, correctPlayerRot);
    }
    KVT_CarControllerV3& car = *carController;
    car.gasInput = gasInput;
    car.brakeInput = brakeInput;
    car.steerInput = steerInput;
    car.clutchInput = clutchInput;
    car.handbrakeInput = handbrakeInput;
    car.boostInput = boostInput;
    car.idleInput = idleInput;
    car.currentGear = gear;
    car.direction = direction;
    car.changingGear = changingGear;
    car.engineRunning = engineRunning;
}

void KVT_PhotonNetwork::OnPhotonSerializeView(PhotonStream& stream) {
    if (!carController) return;
    stream.IsWriting() ? write(stream) : read(stream);
}

void KVT_PhotonNetwork::write(PhotonStream& stream) const {
    const KVT_CarControllerV3& car = *carController;
    // The order here is the format: seven inputs, two whole numbers, two flags, then place,
    // rotation and velocity, 14 values in all. Any change must be made in read() too.
    for (const float input : {car.gasInput, car.brakeInput, car.steerInput, car.handbrakeInput,
                              car.boostInput, car.clutchInput, car.idleInput})
        stream.SendNext(input);
    stream.SendNext(car.currentGear);
    stream.SendNext(car.direction);
    stream.SendNext(car.changingGear);
    stream.SendNext(car.engineRunning);
    stream.SendNext(node().position());
    stream.SendNext(node().rotation());
    // A car without a body still sends a zero, since a missing value would make the whole state
    // unfit for the reader.
    stream.SendNext(rigid ? rigid->velocity() : Vec3(0));
}

void KVT_PhotonNetwork::read(PhotonStream& stream) {
    // A state that does not fit leaves the old target and its time alone, so the copy goes on
    // along the last good one.
    if (!stream.ReceiveAll(gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput,
                           idleInput, gear, direction, changingGear, engineRunning, correctPlayerPos,
                           correctPlayerRot, currentVelocity))
        return;
    // Whatever number was sent, the controller gets -1, 0 or 1: a 7 becomes 1.
    direction = std::clamp(direction, -1, 1);
    updateTime = clock().sinceSceneStart();
}

}  // namespace vesk
