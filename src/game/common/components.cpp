/*
 * Registers the common components, fetches two shared objects and then resets a stored money or RP
 * balance to 0 if it is negative or not a whole number; a key that was never saved stays absent.
 */
#include "game/common/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "game/common/balance.h"
#include "game/common/car_identity.h"
#include "game/common/level_rules.h"
#include "game/common/music.h"
#include "game/common/outcome.h"
#include "game/common/save_notice.h"

namespace vesk {

void registerCommon(Game& game) {
    game.registry().add<CarIdentity, LevelRules, MusicPlayer>();
    game.shared<SaveNotice>();
    game.shared<Outcome>();
    for (const Currency currency : {Currency::Money, Currency::RP})
        mendBalance(game.prefs, game.log, balanceKey(currency));
}

}  // namespace vesk
