#pragma once

#include "engine/input/input.h"
#include "engine/scene/course.h"
#include "game/vehicle/controller/car_wheel.h"
#include "game/vehicle/controller/spawn.h"
#include "support/game_test.h"

namespace vesk {

/// The player's car on the proving ground, and the keys to drive it with.
class TestDrive : public TestGame {
public:
    struct Level {
        std::string name;
    };

    TestDrive(int carNumber, std::string_view place, float height = 0)
        : car(enter(carNumber, place, height)) {}

    /// At the start of a level's course.
    TestDrive(int carNumber, const Level& level) : car(enter(carNumber, level)) {}

    /// One frame of driving as a player does: looking ahead, and changing keys only ten times a second.
    void driveToward(Vec3 aim, float kmh) {
        if (game.clock.frame % 6 == 0) {
            const float error = signedAngle(flat(car.node().forward()), flat(aim - position()), axis::up);
            press(Key::Right, error > 4);
            press(Key::Left, error < -4);
            press(Key::Up, car.speed < kmh);
        }
        step();
    }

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
        return spawnCar(carNumber, start.position() + start.up() * height, start.rotation());
    }
    KVT_CarControllerV3& enter(int carNumber, const Level& level) {
        game.loadSceneNow(level.name);
        scene.findTagged("tempCamera")->setActive(false);  // or a key would call up the car picker
        const Course& course = *scene.find<Course>();
        return spawnCar(carNumber, course.route->at(course.start).position + axis::up * 0.3f,
                        lookRotation(course.route->direction(course.start)));
    }
    KVT_CarControllerV3& spawnCar(int carNumber, Vec3 position, Quat rotation) {
        auto& spawned =
            KVT::SpawnKVT(game, game.shared<KVT_Vehicles>().vehicles.at(carNumber - 1), position, rotation,
                          {.asPlayer = true, .controllable = true, .engineRunning = true});
        spawned.node().setTag("Player");
        return spawned;
    }
};

}  // namespace vesk
