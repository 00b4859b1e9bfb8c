/*
 * Fires by tapping the screen where a moving car will be when the shell lands. aim() alternates
 * between two states: a press posted in one call is released in the next, and a new shot waits
 * until enough time has passed. shot() takes the first car that meets its conditions, not the
 * nearest.
 */
#include "playtest/gunner.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "game/minigames/turret/turret_gun.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

constexpr float patience = 2.6f;    // seconds between shots, to see each land
constexpr float shellSpeed = 80;    // m/s, as the turret's help line teaches
constexpr float steadiest = 0.08f;  // rad/s of turning that a lead still allows
constexpr float margin = 0.15f;     // of the screen kept clear at each edge

}  // namespace

void TestGunner::aim() {
    if (pressed_) {
        input_.post(input_event::PointerChange{Pointer::mouse, input_.mousePosition(), false});
        pressed_ = false;
        return;
    }
    if (game_.clock.time - lastShot_ < patience) return;
    if (const std::optional<Vec2> pixel = shot()) {
        input_.post(input_event::PointerChange{Pointer::mouse, *pixel, true});
        pressed_ = true;
        lastShot_ = game_.clock.time;
    }
}

std::optional<Vec2> TestGunner::shot() const {
    const Ref<TurretGun> gun = TurretGun::of(game_.scene);
    const Ref<Camera> eye = Camera::main(game_);
    if (!gun || !gun->live() || !eye) return std::nullopt;
    const Vec2 screen = eye->pixelRect().size();
    const Vec3 muzzle = gun->firePoint->position();
    for (const Ref<KVT_CarControllerV3>& car : game_.scene.findAll<KVT_CarControllerV3>()) {
        const RigidBody& body = *car->rigid;
        // The lead extends the present velocity in a straight line, so a turning car would be
        // missed.
        if (car->node().doomed() || std::abs(body.angularVelocity().y) > steadiest) continue;
        Vec3 ahead = body.position();
        std::optional<RaycastHit> ground;
        // Flight time depends on the lead, and the lead on flight time, so the guess is refined.
        // For a car 160 m off driving away at 10 m/s, the lead goes from 20 m to 22.5 m to about
        // 22.8 m.
        for (int pass = 0; pass < 3; ++pass) {
            const Vec3 pixel = eye->worldToScreen(ahead + car->node().up() * 0.7f);
            const ViewRay ray = eye->screenToRay(Vec2(pixel));
            ground =
                game_.shared<Physics>().raycast(ray.origin, ray.direction, 1000, {.layers = gun->layerMask});
            if (!ground) break;
            ahead = body.position() + body.velocity() * (distance(muzzle, ground->point) / shellSpeed);
        }
        const Vec3 pixel = eye->worldToScreen(ahead + car->node().up() * 0.7f);
        const Vec2 share = Vec2(pixel) / screen;
        // A ray that met nothing gives no distance, and a point behind the camera still has pixel
        // coordinates, so both are refused. On a screen 1280 wide, x must lie between 192 and
        // 1088.
        if (!ground || pixel.z <= 0 || glm::any(glm::lessThan(share, Vec2(margin))) ||
            glm::any(glm::greaterThan(share, Vec2(1 - margin))) ||
            game_.shared<Interface>().covers(Vec2(pixel)))
            continue;
        return Vec2(pixel);
    }
    return std::nullopt;
}

}  // namespace vesk
