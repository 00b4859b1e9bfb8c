/*
 * Checks that an orbiting camera keeps its zoom and pitch within limits and stands still while
 * Space is held. The fixture spawns a post and a camera aimed at it. The test posts input events,
 * steps the game so that they take effect, and reads the camera's fields back.
 */
#include "engine/input/input.h"
#include "game/bikes/testscene/camera_control.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// The test ground's orbiting camera, about a post.
class OrbitCamera : public GameTest {
protected:
    OrbitCamera() {
        spawn(
            "children: [{name: Post, position: [0, 1, 0]}, {name: Pointer, InputOutput: {}},"
            "{name: Camera, tag: MainCamera, Camera: {}, CameraControl: {target: Post}}]");
        camera = scene.findNamed("Camera")->get<CameraControl>().get();
        run(0.1f);
    }
    void post(InputEvent event) { game.shared<Input>().post(event); }
    /// Drags the mouse from the screen's middle by that many pixels, in steps.
    void drag(Vec2 by) {
        const Vec2 from{640, 360};
        post(input_event::PointerChange{Pointer::mouse, from, true});
        // Each step covers a thirtieth of the way with the button down, so a drag of 300 pixels
        // moves 10 a frame.
        for (int frame = 1; frame <= 30; ++frame) {
            post(input_event::PointerMove{Pointer::mouse, from + by * (frame / 30.f)});
            step();
        }
        post(input_event::PointerChange{Pointer::mouse, from + by, false});
        step();
    }

    CameraControl* camera = nullptr;
};

TEST_F(OrbitCamera, KeepsItsDistanceAndPitchWithinBoundsAndFreezesUnderSpace) {
    for (const float notches : {40.f, -40.f}) {
        post(input_event::Scroll{notches});
        run(0.5f);
        EXPECT_GE(camera->distance, camera->minDistance);
        EXPECT_LE(camera->distance, camera->maxDistance);
    }
    EXPECT_EQ(camera->distance, camera->maxDistance) << "wheeled back last";
    // Drags this long run past either pitch limit, so y must equal the limit itself.
    for (const float pixels : {5000.f, -5000.f}) {
        drag({0, pixels});
        EXPECT_EQ(camera->y, pixels > 0 ? camera->yMin : camera->yMax);
    }

    post(input_event::KeyChange{Key::Space, true});
    step();
    // Read after the step that takes in Space, so the drag and scroll below are compared with the
    // frozen view.
    const float yaw = camera->x, zoom = camera->distance;
    drag({300, 0});
    post(input_event::Scroll{-10});
    run(0.3f);
    EXPECT_FALSE(camera->control);
    EXPECT_EQ(camera->x, yaw);
    EXPECT_EQ(camera->distance, zoom);
    post(input_event::KeyChange{Key::Space, false});
    drag({300, 0});
    EXPECT_NE(camera->x, yaw);
}

}  // namespace
}  // namespace vesk
