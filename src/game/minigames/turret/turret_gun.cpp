/*
 * Turns the tank's turret and barrel after the camera's target and sends a shell to the point the
 * player picks. Each frame onUpdate() takes a screen point from the gamepad, a finger or the
 * mouse, casts it onto the ground, tracks the target and fires if a shot is asked for and loaded()
 * agrees. While a shell flies, fireStarted stops the tracking; PlayVzrivCar() or PlayVzriv() must
 * be called at its end to release it. The subclasses only show the shells and hits: Shooting with
 * icons and a score, Shooting59 with a counter and rising numbers.
 */
#include "game/minigames/turret/turret_gun.h"

#include "engine/animation/node_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "game/minigames/turret/camera_rig.h"
#include "game/minigames/turret/shell.h"
#include "game/minigames/turret/turret_game.h"

namespace vesk {
namespace {

constexpr float reload = 1;           // seconds between shots
constexpr float aimReach = 1000;      // m
constexpr float snappingRate = 1000;  // turns the turret onto a tapped point at once
constexpr float trackingRate = 2;
constexpr float turretReach = 0.2f;  // the largest y component of the turret's local rotation: 23 degrees
constexpr float lowestBarrel = 3, highestBarrel = 26;  // degrees below level
constexpr float shellSpeed = 80;                       // m/s along the jump
constexpr float shotJolt = 0.4f;
constexpr float recoilLength = 0.5f, recoilTime = 0.5f;  // m, seconds each way
constexpr float iconShrink = 0.8f;                       // seconds
constexpr float padAimSpeed = 0.5f;                      // screen heights a second, at the stick's full push

std::string twoDigits(int number) { return fmt::format("{:02}", number); }

// Euler angles may come as 0 to 360, where a slight upward tilt reads as 355; this makes it -5, so
// that clamping picks the near limit and not the far one.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

/// The pointer that the turret follows: a finger or the mouse.
std::optional<Vec2> pointerAt(const Input& input) {
    // The newest entry in the list wins over older fingers, and fingers win over the mouse; a
    // negative mouse x counts as no pointer.
    const auto pointers = input.pointers();
    if (!pointers.empty()) return pointers.back().position;
    if (input.mousePosition().x >= 0) return input.mousePosition();
    return std::nullopt;
}

}  // namespace

TurretGame& TurretGun::manager() const { return *node().get<TurretGame>(); }

void TurretGun::onUpdate() {
    const Input& input = game().shared<Input>();
    const Ref<Camera> camera = cameraT->get<Camera>();
    const std::optional<Vec2> byPad = padAim();
    const std::optional<Vec2> pointer = byPad ? byPad : pointerAt(input);
    std::optional<RaycastHit> hit;
    if (pointer) {
        const ViewRay ray = camera->screenToRay(*pointer);
        hit = game().shared<Physics>().raycast(ray.origin, ray.direction, aimReach, {.layers = layerMask});
    }
    showSight(byPad, hit ? std::optional(hit->point) : std::nullopt);
    const Ref<Node> target = cameraT->get<llokat>()->target;
    // The hit only permits the tracking; the turret turns towards the llokat's target, and the
    // picked point itself is used by fire().
    if (hit && target && !fireStarted) aim(target->position());
    // padFires() stands first in its chain because it also records the trigger's state; behind hit
    // or loaded() it would be skipped on some frames and the record would go stale.
    if (byPad ? padFires() && hit && loaded() : mayFire()) fire(hit ? hit->point : Vec3());
}

// The left stick moves the aim over the screen as a finger would, from its middle.
std::optional<Vec2> TurretGun::padAim() {
    const Input& input = game().shared<Input>();
    // Clearing the stored aim makes the next use of the gamepad begin again at the middle of the
    // screen.
    if (input.lastSource() != Input::Source::Gamepad) return padAim_ = std::nullopt;
    const Vec2 screen = game().shared<Screen>().size;
    const Vec2 push{input.axis(PadAxis::LeftX), input.axis(PadAxis::LeftY)};
    // Both axes are scaled by the height, so the aim moves equally fast in each direction: 540
    // pixels a second on a screen 1080 high.
    padAim_ =
        glm::clamp(padAim_.value_or(screen / 2.f) + push * padAimSpeed * screen.y * dt(), Vec2(0), screen);
    return padAim_;
}

// A or a pull of the right trigger.
bool TurretGun::padFires() {
    const Input& input = game().shared<Input>();
    const bool pulled = input.axis(PadAxis::RightTrigger) > 0.5f;
    // The exchange stores the new state and yields the old one, so a held trigger fires once and
    // must be let go before it fires again. It stands before the button test so that it runs on
    // each call.
    return (!std::exchange(triggerHeld_, pulled) && pulled) || input.pressed(PadButton::A);
}

void TurretGun::showSight(const std::optional<Vec2>& aim, const std::optional<Vec3>& ground) {
    if (!padSight) return;
    // With a finger or the mouse there is no pad aim, and the mark stays hidden even over ground.
    padSight->setActive(aim && ground);
    if (ground) padSight->setPosition(*ground);
}

// A shot needs a pointer that went down in this frame, away from the interface, with no second
// finger on the screen.
bool TurretGun::mayFire() const {
    const Input& input = game().shared<Input>();
    const auto pointers = input.pointers();
    const auto fresh = std::ranges::find_if(pointers, &Pointer::began);
    if (fresh == pointers.end() ||
        std::ranges::count_if(pointers, [](const Pointer& p) { return !p.ended; }) > 1)
        return false;
    return !game().shared<Interface>().covers(fresh->position) && loaded();
}

bool TurretGun::loaded() const {
    // The time scale test keeps shells back while the game is stopped or strongly slowed.
    return clock().sinceSceneStart() >= timeToFire && bulllets > 0 && clock().timeScale > 0.3f;
}

void TurretGun::aim(Vec3 point) {
    const Node& base = *mainTurret->parent();
    const Vec3 way = point - mainTurret->position();
    // So short a way gives no usable direction to look along.
    if (length(way) < 0.01f) return;
    // The turret's own frame, so that a tank that stands askew still aims true.
    const Quat look = conjugate(base.rotation()) * lookRotation(way);
    // At snappingRate the share reaches 1 in any frame of a millisecond or more, a full turn at
    // once; at trackingRate a frame of 1/60 s covers about 3% of the way.
    const float share = clamp01(speedRotate * dt());

    // A quaternion and its negative are the same rotation, so the sign of w is folded into y to
    // make y alone tell left from right. A w of zero counts as positive, since its sign would wipe
    // out the yaw.
    const float yaw = std::clamp(look.y * sign(look.w == 0 ? 1 : look.w), -turretReach, turretReach);
    // Rebuilds a pure turn about the vertical from y alone; at the limit of 0.2, w is about 0.98.
    const Quat turn = normalize(Quat(std::sqrt(1 - yaw * yaw), 0, yaw, 0));
    const float before = mainTurret->localRotation().y;
    mainTurret->setLocalRotation(slerp(mainTurret->localRotation(), turn, share));

    // Taking the limited turn out of the look leaves the tilt that the barrel must add itself.
    const float pitch = signedAngle(toEuler(conjugate(turn) * look).x);
    const Quat tilt = fromEuler({std::clamp(pitch, lowestBarrel, highestBarrel), 0, 0});
    const float tilted = signedAngle(toEuler(slerp(pushka->localRotation(), tilt, share)).x);
    pushka->setLocalEulerAngles({std::clamp(tilted, lowestBarrel, highestBarrel), 0, 0});
    // The snap set by fire() thus lasts for one call only.
    speedRotate = trackingRate;

    if (const auto motor = mainTurret->get<AudioSource>()) {
        // The motor is loudest from a gap of 1/30 in y, nearly 4 degrees, and fades as the turret
        // closes in.
        const float wanted = clamp01(std::abs(before - yaw) * 30);
        motor->volume = clamp01(std::lerp(motor->volume, wanted, clamp01(5 * dt())));
    }
}

void TurretGun::fire(Vec3 point) {
    speedRotate = snappingRate;
    fireStarted = true;
    // Must come before firePoint is read below, so that the shell starts from the pose after the
    // snap.
    aim(point);

    cameraT->get<StressReceiver>()->InduceStress(shotJolt);
    Node& shell = scene().instantiate(*projectile,
                                      {.position = firePoint->position(), .rotation = firePoint->rotation()});
    if (const auto gun = node().get<AudioSource>()) gun->playOneShot(zvukVistrela);
    shell.lookAt(point);
    const float flight = distance(firePoint->position(), point) / shellSpeed;
    // Needs the shell already turned by lookAt(), since arcHeight() reads its dip.
    jump = arcHeight(flight, shell);
    shell.get<ProjectileMoveScript>()->fly(point, jump, flight);

    // Lowered before spendShell(), whose counter in Shooting59 shows the new number.
    --bulllets;
    timeToFire = clock().sinceSceneStart() + reload;
    spendShell();
    recoil(*this, *pushka, recoilLength, recoilTime);
    recoil(*this, *cameraT, recoilLength, recoilTime);
    if (bulllets <= 0) manager().GMO();
}

// A near shot arcs by the shell's dip, a far one by a steady height.
float TurretGun::arcHeight(float flight, const Node& shell) const {
    // At shellSpeed the bounds lie at 64, 80 and 96 m. A dip of 6 degrees gives 2 m, a flight of
    // 0.9 s 2.34 m, one of 1.1 s 2.2 m.
    if (flight < 0.8f) return std::max(signedAngle(shell.eulerAngles().x), 0.f) / 3;
    if (flight < 1) return flight * 2.6f;
    if (flight < 1.2f) return flight * 2;
    return 1.5f;
}

void TurretGun::PlayVzrivCar() {
    // Counted first, because countHit() prints this number.
    ++carsDestroyed;
    manager().carGone();
    fireStarted = false;
    countHit();
    if (const auto gun = node().get<AudioSource>()) gun->playOneShot(vzrivCar);
    cameraT->get<llokat>()->StartCor(3);
}

void TurretGun::PlayVzriv() {
    fireStarted = false;
    speedRotate = trackingRate;
    if (const auto gun = node().get<AudioSource>()) gun->playOneShot(vzriv);
}

// Takes the first icon not yet destroyed. An icon lives on while it shrinks, so iconShrink must
// stay below reload; otherwise the next shot would find the same icon again.
void Shooting::spendShell() {
    const auto spent =
        std::ranges::find_if(bullets, [](const Ref<Node>& icon) { return icon && !icon->doomed(); });
    if (spent == bullets.end()) return;
    const Ref<Node>& icon = *spent;
    Rect& frame = *icon->get<Rect>();
    tweenValue(*this, frame.size.x, 0.f,
               {.seconds = iconShrink,
                .onComplete =
                    [icon] {
                        if (icon) icon->destroy();
                    }},
               [frame = Ref<Rect>(frame)](float width) {
                   if (frame) frame->size.x = width;
               });
}

void Shooting::countHit() { ScoreText->setText(twoDigits(carsDestroyed)); }

// Overwrites the field's own value with the real supply before a shot can lower it; GameManager59
// measures the hits against it.
void Shooting59::onCreate() { bullletsAtStart = bulllets; }

void Shooting59::onStart() { bullets->setText(twoDigits(bulllets)); }

void Shooting59::spendShell() { start(pulse()); }

// The number changes at the label's largest size. Both halves take 0.6 s, less than reload, so one
// pulse is over before the next.
Sequence Shooting59::pulse() {
    Node& label = bullets->node();
    scaleTo(*this, label, Vec3(1.1f), {.seconds = 0.3f});
    co_await seconds(0.3f);
    bullets->setText(twoDigits(bulllets));
    scaleTo(*this, label, Vec3(1), {.seconds = 0.3f});
}

void Shooting59::showHit(Vec3 at) {
    Node& count = scene().instantiate("minigames/turret/hitCount", {.position = at + axis::up});
    // Shows the count as it stands at this call, so the hit must be counted before.
    count.get<TextMesh>()->text = std::to_string(carsDestroyed);
    if (const Ref<Camera> eye = Camera::main(game())) count.lookAt(eye->node().position());
    count.rotate({0, -179, 0});
    start(rise(count));
}

// Climbs 0.1 in two seconds, then 2.1 in two more, rests for the last two and goes. The Ref is
// tested after each wait, as the node may be gone by then.
Sequence Shooting59::rise(Ref<Node> count) {
    moveTo(*this, *count, count->position() + axis::up * 0.1f, {.seconds = 2});
    co_await seconds(2);
    if (count) moveTo(*this, *count, count->position() + axis::up * 2.1f, {.seconds = 2});
    co_await seconds(4);
    if (count) count->destroy();
}

}  // namespace vesk
