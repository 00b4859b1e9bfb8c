#pragma once

#include "engine/input/input.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/spawn.h"
#include "support/game_test.h"

namespace vesk {

/// The player's car on the proving ground, and the keys to drive it with.
class TestDrive : public TestGame {
public:
    TestDrive(int carNumber, std::string_view place, float height = 0)
        : car(enter(carNumber, place, height)) {}

    void press(Key key, bool down = true) {
        if (game.shared<Input>().held(key) != down)
            game.shared<Input>().post(input_event::KeyChange{key, down});
    }
    void hold(Key key, float seconds) {
        press(key);
        run(seconds);
        press(key, false);
        step();
    }
    /// Seconds of full gas until that speed; more than a minute if it never comes.
    float reach(float kmh) {
        const double start = game.clock.time;
        press(Key::Up);
        runUntil([&] { return car.speed >= kmh; }, 61);
        return static_cast<float>(game.clock.time - start);
    }

    Vec3 position() const { return car.rigid->position(); }
    float tilt() const { return angleBetween(car.node().up(), axis::up); }
    float slideAngle() const { return angleBetween(flat(car.rigid->velocity()), flat(car.node().forward())); }

    KVT_CarControllerV3& car;

private:
    KVT_CarControllerV3& enter(int carNumber, std::string_view place, float height) {
        game.loadSceneNow("provingGround");
        const Node& start = *scene.findNamed(place);
        auto& spawned = KVT::SpawnKVT(game, game.shared<KVT_Vehicles>().vehicles.at(carNumber - 1),
                                      start.position() + start.up() * height, start.rotation(),
                                      {.asPlayer = true, .controllable = true, .engineRunning = true});
        spawned.node().setTag("Player");
        return spawned;
    }
};

}  // namespace vesk
