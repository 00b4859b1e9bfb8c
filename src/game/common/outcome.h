#pragma once

#include "engine/core/system.h"
#include "engine/scene/game.h"

namespace vesk {

/// Whether the scene's level or game is decided. The first ending to claim it is the scene's one ending; from
/// then on the pause, the start lights, the player's car and its controls leave the result alone, until the
/// next scene, or the same one anew, comes in.
class Outcome final : public System {
public:
    bool decided() const { return decided_; }
    /// True only for the first to ask.
    bool claim() { return !std::exchange(decided_, true); }

private:
    void sceneChanged() override { decided_ = false; }

    bool decided_ = false;
};

inline bool decided(Game& game) { return game.shared<Outcome>().decided(); }
/// Decides the scene, if nothing has yet: true only for the first ending to ask.
bool claimEnding(Game& game);

}  // namespace vesk
