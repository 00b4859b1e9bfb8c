#pragma once

#include "engine/platform/ads.h"
#include "engine/platform/web.h"
#include "engine/scene/game.h"

namespace vesk {

// The services outside the game, which `registerServices` sets up from the options.
void provideOutsideServices(Game& game);
AdNetwork& adNetwork(Game& game);
WebClient& webClient(Game& game);

}  // namespace vesk
