#include "game/vehicle/camera/sightline.h"

#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "engine/scene/game.h"

namespace vesk {
namespace {

constexpr float lensRadius = 0.3f;  // m; it holds the corners of the near plane
constexpr float groundClearance = 0.8f;
constexpr float backingRate = 2.5f;  // a second
constexpr float nearestShare = 0.05f;

}  // namespace

Vec3 Sightline::clear(const Node& car, Vec3 wanted, LayerMask obstacles) {
    Game& game = car.scene().game();
    // Rising over a slope is smooth, where a line that grazes it would leap in and out.
    if (const auto terrain = game.scene.find<Terrain>(); terrain && terrain->covers(wanted))
        wanted.y = std::max(wanted.y, terrain->heightAt(wanted) + groundClearance);

    const Vec3 focus = focusOf(car);
    const float reach = distance(focus, wanted);
    if (reach < lensRadius) return wanted;
    const auto hit = game.shared<Physics>().sphereCast(focus, lensRadius, wanted - focus, reach,
                                                       {.layers = obstacles, .ignore = &car});
    const float free = hit ? std::max(hit->distance / reach, nearestShare) : 1;
    share_ = std::min(free, lerp(share_, 1, backingRate * game.clock.dt));
    return lerp(focus, wanted, share_);
}

}  // namespace vesk
