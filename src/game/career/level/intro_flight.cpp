/*
 * Flies a camera through the level before play, and waits for a press to begin. camFly follows its
 * nodes as one looped tween while fly2 circles the camera, whereas PathFollower steps from node to
 * node itself and corrects its height over the ground. Both call awaitPress in each frame, which
 * enables the GameManager on a press. removeIntroCamera lands the flight and destroys the rig.
 */
#include "game/career/level/intro_flight.h"

#include "engine/animation/node_tweens.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/career/level/level_manager.h"
#include "game/common/music.h"
#include "game/common/scene_change.h"

namespace vesk {
namespace {

constexpr std::array levelsThatAskForARating{5, 11, 21, 41, 47, 55};

float nod(const Clock& clock) { return 10 * static_cast<float>(std::sin(clock.time)); }

}  // namespace

void removeIntroCamera(Scene& scene) {
    const Ref<Node> rig = scene.findTagged("tempCamera");
    if (!rig) return;
    // The flight must land while its rig still exists; a rig without a flight is simply removed.
    if (const auto flight = rig->get<IntroFlight>()) flight->land();
    rig->setActive(false);
    rig->destroy();
}

bool IntroFlight::awaitPress() {
    if (locked || !game().shared<Input>().anyPressed()) return false;
    GameManager::of(scene())->setEnabled(true);
    for (const Ref<Node>& shown : {prompt, banner})
        if (shown) shown->setActive(false);
    return true;
}

void camFly::onStart() {
    scene().instantiate("Canvas_Fader");
    playMusic(game(), resources().get<AudioClip>("Fly"));
    banner = scene().instantiate("CanvasLevelName");
    cameraT->getOrAdd<fly2>();
    node().setPosition(PathNode.front()->position() + axis::up * 2.f);
    after(0.1f, [this] { takeOff(); });
}

void camFly::takeOff() {
    Path path{.lookAhead = 0.001f, .onWaypoint = [this](int index) { MyCallback(index); }};
    float length = 0;
    for (std::size_t i = 0; i < PathNode.size(); ++i) {
        path.waypoints.push_back(PathNode[i]->position() + axis::up * visota);
        if (i > 0) length += distance(PathNode[i - 1]->position(), PathNode[i]->position());
    }
    // The two ends differ from the raised nodes between them: the path starts where the node
    // already stands, so that the take-off makes no jump.
    path.waypoints.front() = node().position();
    path.waypoints.back() = PathNode.back()->position() + Vec3(0, 2, 1);
    // A path of 300 metres at a speedC of 30 takes 10 seconds for each loop.
    followPath(*this, node(), std::move(path),
               {.seconds = length / speedC, .ease = ease, .loops = Timing::forever});
}

void camFly::MyCallback(int waypointIndex) {
    if (waypointIndex == 1) {
        startRotate = true;
    } else if (waypointIndex == std::ssize(PathNode) - 1) {
        startRotate = false;
    } else if (waypointIndex == 0) {
        cameraT->setLocalRotation({});
        scene().instantiate("Canvas_Fader");
    }
}

void camFly::onUpdate() {
    const float roll = startRotate && !zRotate ? 0 : node().localEulerAngles().z;
    const Quat wanted = fromEuler({startRotate ? nod(clock()) + 10 : 0, 0, -roll});
    // A frame of 0.02 seconds closes 2 percent of the gap. The clamp keeps a frame of over a
    // second from turning past the wanted rotation.
    cameraT->setLocalRotation(slerp(cameraT->localRotation(), wanted, clamp01(dt())));
    // Taken at the press, because land looks this number up to decide on the rating popup.
    if (awaitPress()) numberOnlyInt = levelNumber(scene().name());
}

void camFly::land() {
    if (const auto music = MusicPlayer::find(game())) music->DoFade();
    if (std::ranges::count(levelsThatAskForARating, numberOnlyInt) && prefs().getInt("FirstShow") != 2)
        scene().instantiate("RatePopupCanvas");
}

void fly2::onUpdate() {
    angle_ += RotateSpeed * dt();
    node().setLocalPosition(centre_ + Radius * Vec3(std::sin(angle_), std::cos(angle_), 0));
}

void PathFollower::onStart() {
    lift_ = visota;
    beginLap();
}

void PathFollower::beginLap() {
    scene().instantiate("Canvas_Fader");
    Player->setPose(PlayerStartPosition->position() + axis::up * visota, PlayerStartPosition->rotation());
    headFor(0);
}

void PathFollower::headFor(int index) {
    CurrentNode = index;
    legStart_ = Player->position();
    // Two nodes at one spot would give a length of 0, by which onUpdate would then divide.
    legLength_ = std::max(distance(legStart_, PathNode.at(index)->position()), 0.01f);
    flown_ = 0;
}

void PathFollower::onUpdate() {
    awaitPress();
    // After the last node, the lap starts over from PlayerStartPosition, with lift_ kept as the
    // ground last left it.
    if (flown_ >= legLength_) CurrentNode + 1 < std::ssize(PathNode) ? headFor(CurrentNode + 1) : beginLap();

    flown_ += MoveSpeed * dt();
    const Vec3 target = PathNode[CurrentNode]->position() + axis::up * lift_;
    const float share = clamp01(flown_ / legLength_);
    Player->setPosition(lerp(legStart_, target, share));
    // The leg's end answers slowly, or a bump early in the leg would throw it far up.
    if (const auto ground = game().shared<Physics>().raycast(Player->position(), -axis::up, 100))
        lift_ += (visota - ground->distance) * clamp01(dt());
    turnTowards(target);
}

void PathFollower::turnTowards(Vec3 target) {
    // Within 0.01 of the target the direction is too short to steer by, so the old heading stays.
    // Only the yaw is taken from this rotation: the pitch swings between -5 and 15 degrees, and
    // the roll is 0.
    Quat rotation = Player->rotation();
    if (const Vec3 way = flat(target - Player->position()); length(way) > 0.01f)
        rotation = slerp(rotation, lookRotation(way), clamp01(damping * dt() / 4));
    Player->setEulerAngles({nod(clock()) + 5, toEuler(rotation).y, 0});
}

void end::onStart() {
    const Vec3 from = node().localPosition();
    // Only the height changes, evenly over a minute that begins after 5 seconds.
    moveLocalTo(*this, node(), {from.x, 1631, from.z}, {.seconds = 60, .ease = Ease::Linear, .delay = 5});
}

}  // namespace vesk
