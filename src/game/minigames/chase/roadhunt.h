#pragma once

#include "engine/scene/game.h"

// The endless top-down chase, a mode with its own small economy.
namespace vesk::Roadhunt {

class RDHGameController;

/// What every car of the chase shares: the manager, and the player's car that the others hunt. Either is
/// found again once it is gone.
struct ChaseTargets {
    Ref<RDHGameController> manager;
    Ref<Node> player;
};

/// Shows a share on a bar: an interface image fills, a bar in the world stretches from its left end.
void showFill(Node& bar, float share);
/// Plays that state of the node's animator, where it has one.
void playAnimation(Node& node, const std::string& state);
/// Makes the node face the main camera, like a picture hung for it.
void faceCamera(Node& node);

}  // namespace vesk::Roadhunt
