/*
 * Plays out what happens when the player's car enters deep water. takeCar filters what touches the
 * trigger, closes the trigger and claims the level's ending; the drown sequence of the water's
 * kind then runs over the following seconds. The kinds differ in whether the car bobs, sinks or is
 * held still, and in whether the level reloads or a canvas appears. Toplenie does the bobbing
 * while physics has let go of the car.
 */
#include "game/vehicle/water/drowning.h"

#include "engine/platform/room_client.h"
#include "game/common/outcome.h"
#include "game/common/rewards.h"
#include "game/vehicle/camera/vehicle_camera.h"
#include "game/vehicle/controller/endings.h"
#include "game/vehicle/water/shallows.h"

namespace vesk {
namespace {

constexpr float bigSplashSpeed = 17;  // km/h
constexpr int sinkingDrag = 20;

}  // namespace

void DeepWater::onTriggerEnter(Collider& other) {
    if (const Ref<RigidBody> car = takeCar(other)) {
        splash(other, *car);
        start(drown(car));
    }
}

Ref<RigidBody> DeepWater::takeCar(const Collider& other) {
    // A car has many nodes, so the body and the tag are looked for at the root of whatever touched
    // the water.
    const auto car = other.node().root().get<RigidBody>();
    const auto trigger = node().get<Collider>();
    if (!car || car->node().tag() != "Player" || !trigger->enabled()) return {};
    // Closing the trigger makes this happen once, though more of the car's colliders follow. It
    // comes after the checks, so other bodies neither close it nor claim the ending.
    trigger->setEnabled(false);
    endsLevel_ = claimEnding(game());
    return car;
}

Node& DeepWater::waterBody() const {
    const auto shallows = node().getInParents<WaterVolni>();
    return shallows ? shallows->node() : node();
}

void DeepWater::splash(const Collider& entering, const RigidBody& car) {
    // The place of the entering part, at the water's height plus 2 cm so that the splash lies on
    // the surface.
    const Vec3 place = flat(entering.node().position()) + axis::up * (waterBody().position().y + 0.02f);
    if (brizgi) scene().instantiate(*brizgi, {.position = place, .rotation = fromEuler({-90, 0, 0})});
    // The velocity is in m/s; 17 km/h is about 4.7 of them.
    const bool big = length(car.velocity()) * kmhPerMs >= bigSplashSpeed;
    node().getOrAdd<AudioSource>().playOneShot(big ? bigSplash : smallSplash);
}

bool DeepWater::levelUnfinished() const {
    const Ref<Node> finish = scene().findNamed("Finish");
    const auto line = finish ? finish->get<BoxCollider>() : nullptr;
    // A scene without a finish box counts as finished, and so does one whose box is switched off
    // or whose ending was not claimed here; none of these restarts.
    return endsLevel_ && line && line->enabled();
}

Sequence DeepWater::showInterstitial() {
    // When none is wanted the half second is skipped too, so callers move on at once.
    if (!interstitialsWanted(game())) co_return;
    clearRewardNotice(game());
    co_await seconds(0.5f);
    requestInterstitial(game());
}

void DeepWater::restartLevel() {
    if (levelUnfinished()) game().loadScene(scene().name());
}

Sequence waterEnter::drown(Ref<RigidBody> car) {
    if (auto* rooms = game().sharedIfMade<RoomClient>()) rooms->disconnect();
    co_await seconds(0.2f);
    circleWreck(car->node());
    const Ref<Toplenie> bobbing = car->node().add<Toplenie>();
    waterBody().trySend("MinusAend");
    waterBody().get<Collider>()->setEnabled(false);
    // Toplenie sets the position itself, and a body still under physics would work against it.
    car->isKinematic = true;
    killPlayerEngine(game());
    clearRewardNotice(game());
    Sequence interstitial = showInterstitial();
    co_await interstitial;
    co_await seconds(1.5f);

    car->isKinematic = false;
    // Must stop once physics has the car again, or it would keep putting the car back at the
    // surface.
    bobbing->setEnabled(false);
    car->drag = sinkingDrag;
    // Runs from 20 down to 2, 19 rounds of 0.2 s, so the car sinks slowly at first and faster over
    // 3.8 s.
    for (int drag = sinkingDrag; drag > 1; --drag) {
        co_await seconds(0.2f);
        car->drag = drag;
    }
    if (scene().name() == "tutorial") co_await seconds(3);
    restartLevel();
}

void waterEnterLev31::onTriggerEnter(Collider& other) {
    stopLevelTimers(scene());
    DeepWater::onTriggerEnter(other);
}

Sequence waterEnterLev31::drown(Ref<RigidBody> car) {
    removeControls(scene());
    killPlayerEngine(game());
    co_await seconds(0.2f);
    circleWreck(car->node());
    // Not released later in this sequence: the car stays where it is while the canvas takes the
    // place of a reload.
    car->isKinematic = true;
    co_await seconds(1);
    if (!levelUnfinished()) co_return;
    Sequence interstitial = showInterstitial();
    co_await interstitial;
    co_await seconds(0.5f);
    scene().instantiate("CanvasTriggerRoadOFF");
}

// Water cut into the land is felt but not seen going in: no splash and no sound.
void waterEnterTerrain::onTriggerEnter(Collider& other) {
    log().info("1");
    if (const Ref<RigidBody> car = takeCar(other)) start(drown(car));
}

Sequence waterEnterTerrain::drown(Ref<RigidBody> car) {
    co_await seconds(0.1f);
    Sequence interstitial = showInterstitial();
    co_await interstitial;
    // The camera lets go before the heavy drag sets in, so it does not follow the car down.
    if (const auto camera = scene().find<KVT_Camera>()) camera->RemoveTarget();
    car->drag = sinkingDrag;
    restartLevel();
}

void Toplenie::onPhysicsStep() {
    accuTime_ += dt();
    // Worked out from the starting place each step, so the bobbing cannot drift. While the time is
    // below 0 the car waits at that height.
    node().setPosition(startPos_ +
                       axis::up * (Amplitude * std::sin(2 * pi * SineFreq * std::max(accuTime_, 0.f))));
    // The turn, unlike the height, adds up from step to step.
    node().rotate(Vec3{0, 1, 1} * (AngularVelocity * dt()));
}

}  // namespace vesk
