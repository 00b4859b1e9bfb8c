/*
 * Adds the wheel minigame's component classes to the game's registry in a single call to
 * `registerWheel`. `RandomBuilding` is absent because it is a record held inside `RandomVillage`,
 * not a component, and the order of the five calls follows no dependency between the types shown.
 */
#include "game/minigames/wheel/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/minigames/wheel/panel_helpers.h"
#include "game/minigames/wheel/raid.h"
#include "game/minigames/wheel/reward_panels.h"
#include "game/minigames/wheel/spin_game.h"
#include "game/minigames/wheel/timed_rewards.h"
#include "game/minigames/wheel/wheel.h"

namespace vesk {

void registerWheel(Game& game) {
    Registry& registry = game.registry();
    registry.add<WheelManager, SectorEntry, GameManagerGM5, UIGlobal, AudioManager>();
    registry.add<TimedRewards, IntegrationTimedRewards>();
    registry.add<Attack, RandomVillage, Chest, Spins, Shield>();
    registry.add<ButtonTextColor, DisableFloating, rotationIcons, rotateWheelMG5, updateTextOnly>();
    registry.add<ForceScrolling, ParticleControle, PlaySoundShield, SendEvent>();
}

}  // namespace vesk
