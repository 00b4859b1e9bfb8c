/*
 * Registers the decor components with the game's registry, grouped roughly by header. Bases that
 * serve only to be derived from, such as `Swing`, `ColorPulse`, `FadeIn` and `Curtain`, are left
 * out. `RotateAroundMenu` and `doBlendColShop` are bases too, but are listed because they are also
 * components in their own right. A new decor component needs its header included above and its
 * class named in one of these calls.
 */
#include "game/decor/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/decor/baked_light.h"
#include "game/decor/bridges.h"
#include "game/decor/bystanders.h"
#include "game/decor/color_pulses.h"
#include "game/decor/faders.h"
#include "game/decor/motions.h"
#include "game/decor/shakes.h"
#include "game/decor/stage_lights.h"
#include "game/decor/stones.h"
#include "game/decor/surfaces.h"
#include "game/decor/zones.h"

namespace vesk {

void registerDecor(Game& game) {
    Registry& registry = game.registry();
    registry.add<bridge1, bridge1A, CubeCheckMass, force44, addFly, stoneL47, stoneL47_2, stoneL47_3,
                 CharacterMovementController, TranslateShadow>();
    registry.add<ShakeCam, CameraShake, DoShakeTween, enableScr1sec>();
    registry.add<fader, fader2, fader3, fader4, faderMG2, faderRend, anim60>();
    registry.add<RotateAround, RotateAroundMenu, RotateAroundStart_Finish, pingpongRotate, ScaleAnim,
                 RandomRotate, Sm60, SmoothFollowCamera>();
    registry.add<LerpColor, LerpColorObject, LerpColorSpriteRend, doBlendCol, doBlendColShop>();
    registry.add<ScrollUV, MaterialScrollTexture, ScrollingUVs, ExposureSkybox, MeshRendererScale>();
    registry.add<Lightmaps, BakedLight, LightmapBase, LightmapTemplate>();
    registry.add<DiscoBall, DiscoBalls, ProjectorSimpleRotation>();
}

}  // namespace vesk
