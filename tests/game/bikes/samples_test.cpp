/*
 * Plays the sample scenes: a side-on character driven by keys, two gamepad screens driven by a
 * virtual SDL pad, and a group of bales merged into one mesh. The key and pad tests load a scene
 * by name, feed it input, let some frames pass and read the nodes' components. Pad input takes one
 * more stage than keys, since InputDevices has to pump it from SDL before the game steps.
 */
#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/bikes/testscene/platformer.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class Samples : public GameTest {
protected:
    void hold(Key key, bool down) { game.shared<Input>().post(input_event::KeyChange{key, down}); }
};

TEST_F(Samples, TheSideOnCharacterRunsJumpsAndCrouches) {
    game.loadSceneNow("platformer");
    run(1);
    Node& character = *scene.findNamed("Character");
    const auto& controller = *character.get<CharacterController2D>();
    const Animator& animator = *character.get<Animator>();
    ASSERT_TRUE(controller.m_Grounded);
    const float startX = character.position().x;

    // A tap of one step; the key is up again long before the character lands, so it makes a single
    // jump.
    hold(Key::Space, true);
    step();
    hold(Key::Space, false);
    float highest = character.position().y;
    run(0.3f);
    EXPECT_FALSE(controller.m_Grounded);
    EXPECT_EQ(animator.state(), "Jump");
    EXPECT_TRUE(runUntil(
        [&] {
            // Sampled while the character is in the air, because the top of the jump lies
            // somewhere between take-off and landing.
            highest = std::max(highest, character.position().y);
            return controller.m_Grounded;
        },
        3));
    EXPECT_GT(highest, 1.5f) << "m jumped";

    hold(Key::D, true);
    run(1);
    EXPECT_GT(character.position().x - startX, 6) << "m run in a second";
    EXPECT_EQ(animator.state(), "Run");
    hold(Key::D, false);
    hold(Key::A, true);
    run(0.5f);
    EXPECT_FALSE(controller.m_FacingRight);
    // Facing left is shown by mirroring the node, so its x scale turns negative.
    EXPECT_LT(character.localScale().x, 0);
    hold(Key::A, false);
    run(1);

    hold(Key::LeftControl, true);
    hold(Key::D, true);
    run(1);
    EXPECT_EQ(animator.state(), "Crouch");
    EXPECT_NEAR(std::abs(character.get<RigidBody>()->velocity().x), 3.6f, 0.5f) << "m/s crouching";
    // Running, jumping and crouching must not push the character out of its plane.
    EXPECT_NEAR(character.position().z, 0, 0.001f);
}

/// A gamepad that SDL takes for a real one.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Attaching gives a device index, or -1 on failure. Opening -1 gives null, which is what
        // plugged() reports.
        index_ = SDL_JoystickAttachVirtualEx(&description);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { pullOut(); }
    bool plugged() const { return joystick_ != nullptr; }
    void press(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    /// A stick from -1 to 1, a trigger from 0 to 1.
    void tilt(SDL_GameControllerAxis axis, float share) {
        // SDL lists the triggers after the stick axes. A trigger at rest sits at the bottom of the
        // raw range and not at its middle: 0 becomes -32768, 0.5 about 0 and 1 becomes 32767,
        // while a stick at 0 stays at 0.
        const bool trigger = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        const float raw =
            trigger ? SDL_JOYSTICK_AXIS_MIN + share * (SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN)
                    : share * SDL_JOYSTICK_AXIS_MAX;
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(raw));
    }
    void pullOut() {
        // Makes a second call harmless, so a test can pull the pad out early and the destructor
        // still runs.
        if (!joystick_) return;
        // The handle is closed and cleared before its device is detached, so plugged() turns false
        // as well.
        SDL_JoystickClose(std::exchange(joystick_, nullptr));
        SDL_JoystickDetachVirtual(index_);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(Samples, ThePadScreensAnswerAGamepadAndDimWhenItIsPulledOut) {
    InputDevices devices(game);
    // Pumping comes first, so that the step sees the pad's state of this same frame.
    const auto frame = [&] {
        devices.pump({1280, 720});
        step();
    };
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    for (const char* sceneName : {"padTestA", "padTestB"}) {
        game.loadSceneNow(sceneName);
        for (int i = 0; i < 5; ++i) frame();
        const auto image = [&](std::string_view name) { return scene.findNamed(name)->get<Image>(); };
        const bool first = std::string_view(sceneName) == "padTestA";
        const Ref<Image> face = image(first ? "Cross" : "AButton");
        EXPECT_EQ(face->color, (Color{0, 0, 0, 1}));
        EXPECT_EQ(image("Pad")->color.a, 1);

        pad.press(SDL_CONTROLLER_BUTTON_A, true);
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
        pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(face->color, (Color{1, 1, 1, 1}));
        EXPECT_NEAR(scene.findNamed("LeftStick")->find("Cap")->get<Rect>()->at.x, 100, 1);
        const float grey = image(first ? "R2" : "RightTrigger")->color.r;
        // A trigger pulled halfway must show a shade in between, neither the black of rest nor the
        // white of a full press.
        EXPECT_TRUE(grey > 0.2f && grey < 0.9f) << grey;

        // Everything is let go before the next scene loads, so each screen starts with the pad at
        // rest.
        pad.press(SDL_CONTROLLER_BUTTON_A, false);
        pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pad.tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(face->color, (Color{0, 0, 0, 1}));
    }
    pad.pullOut();
    for (int i = 0; i < 3; ++i) frame();
    // The second screen is still the loaded one here, hence its button's name below.
    EXPECT_LT(scene.findNamed("Pad")->get<Image>()->color.a, 1) << "dimmed";
    EXPECT_EQ(scene.findNamed("AButton")->get<Image>()->color, (Color{0, 0, 0, 1}));
}

TEST_F(Samples, TheMeshCombinerDrawsItsChildrenAsOneWhereTheyStood) {
    Node& bales = spawn("{use: bikes/testscene/bales, position: [10, 0, 5], rotation: [0, 90, 0], scale: 2}");
    step();
    const MeshRenderer& merged = *bales.get<MeshRenderer>();
    ASSERT_TRUE(merged.mesh);
    // The one left is the parent's own, so none of the children draws its bale a second time.
    EXPECT_EQ(bales.getAllInChildren<MeshRenderer>().size(), 1u);
    // Five bales of two cylinders, each 1.2 m long and 1.2 m across, in two rows: 4.0 by 2.35 m before
    // scaling.
    const Bounds box = merged.bounds();
    EXPECT_NEAR(box.max.y - box.min.y, 2 * 2.35f, 0.1f);
    // The quarter turn about the upright axis lays the 4 m row along z, and the scale of 2 makes
    // it 8 m long.
    EXPECT_NEAR(box.max.z - box.min.z, 2 * 4.0f, 0.1f);
    EXPECT_NEAR(box.center().z, 5, 0.1f);
}

}  // namespace
}  // namespace vesk
