/*
 * Creates the ad network and the web client as shared services of the game and hands out
 * references to them; `provideOutsideServices` must run before either accessor, which otherwise
 * throws.
 */
#include "game/services/outside.h"

namespace vesk {
namespace {

template <class T>
T& provided(Game& game) {
    T* found = game.sharedIfMade<T>();
    if (!found) throw std::logic_error("the outside services are not set up");
    return *found;
}

}  // namespace

void provideOutsideServices(Game& game) {
    game.provide(std::make_shared<AdNetwork>(game.clock));
    game.provide(std::make_shared<WebClient>(WebClient::Settings{game.options.remote, game.options.caFile}));
}

AdNetwork& adNetwork(Game& game) { return provided<AdNetwork>(game); }
WebClient& webClient(Game& game) { return provided<WebClient>(game); }

}  // namespace vesk
