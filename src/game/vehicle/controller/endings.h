#pragma once

#include "engine/scene/game.h"

// The steps that the endings of levels and mini-games are put together from. Each skips what is not there.
namespace vesk {

void removeControls(Scene& scene);
/// Brings up the driving controls, unless they are there or the scene is decided.
void ensureControls(Game& game);
/// Leaves the dashboard its gauges and top buttons, without the pedals and steering.
void showGaugesOnly(Scene& scene);
void killPlayerEngine(Game& game);
/// Stands on the player's brakes until the controls are next read: call it from `onLateUpdate`.
void holdPlayerCar(Game& game);
/// Sets the player's camera circling the car.
void circleCamera(Scene& scene);
/// Puts the camera that circles a wreck in the place of the player's own.
void circleWreck(Node& car);
/// Stops every car dead where it is.
void freezeCars(Scene& scene);
void stopLevelTimers(Scene& scene);

}  // namespace vesk
