/*
 * Dirties a car's materials a little with each physics step. MudCoat holds the progress and does
 * the colouring; DirtON runs it while its wheel's spray is emitting, and DirtONmenu runs it
 * unconditionally on the look beside it. Progress lives in the component, not in the materials.
 */
#include "game/vehicle/effects/mud_build_up.h"

#include "engine/scene/game.h"
#include "game/vehicle/controller/car.h"

namespace vesk {
namespace {

constexpr auto paintCover = "_CoverPower", caking = "_lerp01";
constexpr Color driedMud{0.39f, 0.33f, 0.27f, 0.92f};

}  // namespace

void MudCoat::thicken(const CradodyMaterial& look, float step, bool onDriver) {
    // Counted in calls, not in time: after about 990 of them this keeps returning early, which
    // also halts the wheels and the tints.
    t += 0.001f;
    if (t > 0.99f) return;
    // With steps of 0.02 s this share stays below 0.007, yet it adds up, because each tint starts
    // from the colour the last one left.
    if (t2 < 1) t2 += step / 3000;
    t3 = std::min(t3 + 0.005f, 1.f);
    look.materialWheels->set(caking, t3);
    look.materialCarpaint->set(paintCover, t);

    const auto tint = [&](Material& material, Color mud) { material.color = lerp(material.color, mud, t2); };
    tint(*look.materialGlass, driedMud);
    tint(*look.materialGlasspered, driedMud.withAlpha(0.7f));
    tint(*look.materialGlassZad, {0.26f, 0.14f, 0, 0.9f});
    tint(*look.materialChrome, {1, 0.75f, 0.53f, 1});
    // A plastic with its own mud layer follows the paint's cover; one without is tinted like the
    // glass.
    if (look.materialPlastic->has(caking))
        look.materialPlastic->set(caking, t);
    else
        tint(*look.materialPlastic, {0.33f, 0.22f, 0.15f, 1});
    if (onDriver && look.meshDriver) tint(*look.meshDriver, driedMud);
}

void DirtON::onCreate() {
    if (scene().name() == "garage") destroy();
}

void DirtON::onStart() {
    const bool frontLeft = node().parent() && node().parent()->name().find("FL") != std::string::npos;
    // Sprays are made as they are needed, so the others must not wash the car in passing.
    if (!frontLeft) return destroy();
    ps = node().get<ParticleSystem>();
    const auto car = node().getInParents<KVT_CarControllerV3>();
    if (car) look_ = car->node().getInChildren<CradodyMaterial>();
    if (!look_) return;
    // Mud may be left on the materials, while this coat starts from nothing.
    look_->materialCarpaint->set(paintCover, 0);
    look_->materialWheels->set(caking, 0);
}

void DirtON::onPhysicsStep() {
    if (look_ && ps->emitting) coat_.thicken(*look_, dt(), true);
}

void DirtONmenu::onPhysicsStep() { coat_.thicken(*node().get<CradodyMaterial>(), dt(), false); }

}  // namespace vesk
