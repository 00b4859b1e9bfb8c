/*
 * Drives a consent toggle switch and checks where its knob stands. The fixture spawns a one-second
 * switch resting off at x = -10 and takes a first step; each test then sets or toggles it, runs
 * game time and reads the result.
 */
#include "game/services/consent/consent_switch.h"

#include "support/game_test.h"

namespace vesk {
namespace {

class ConsentSwitch : public GameTest {
protected:
    ConsentSwitch() {
        game.loadSceneNow("widgets");
        Node& node = spawn(R"({
            Canvas: {},
            EditorConsentDialogToggleSwitch2: {switchObject: Knob, isOnPosition: [10, 0], isOffPosition: [-10, 0],
                                               animationDuration: 1, switchOnColor: money},
            children: [{name: Knob, Rect: {at: [-10, 0]}, Image: {}}]})");
        toggle = node.get<EditorConsentDialogToggleSwitch2>();
        toggle->onValueChanged.calls.clear();
        step();
    }

    float knobX() { return toggle->switchObject->node().get<Rect>()->at.x; }

    Ref<EditorConsentDialogToggleSwitch2> toggle;
};

TEST_F(ConsentSwitch, TheSameValueChangesNothing) {
    const Color before = toggle->switchObject->color;
    // The switch is already off, so a slide wrongly started here would show the knob on its way
    // after half the duration.
    toggle->Set(false);
    run(0.5f);
    EXPECT_FLOAT_EQ(knobX(), -10);
    toggle->Set(true);
    run(1.1f);
    EXPECT_FLOAT_EQ(knobX(), 10);
    EXPECT_EQ(toggle->switchObject->color, before) << "colours change only when asked to";
}

TEST_F(ConsentSwitch, ASecondToggleTurnsTheKnobBackFromWhereItIs) {
    toggle->Toggle();
    run(0.5f);
    const float halfway = knobX();
    EXPECT_NEAR(halfway, 0, 0.5f);
    toggle->Toggle();
    run(0.5f);
    // The second slide starts near 0 and is half done after 0.5 s, so x is about (0 - 10) / 2 =
    // -5; one restarted from +10 would be at 0.
    EXPECT_NEAR(knobX(), (halfway - 10) / 2, 0.5f);
    run(0.6f);
    EXPECT_FLOAT_EQ(knobX(), -10);
}

TEST_F(ConsentSwitch, ANegativeDurationKeepsTheOldOneAndAnInactiveSwitchIgnoresToggles) {
    toggle->setAnimationDuration(-1);
    EXPECT_EQ(toggle->AnimationDuration(), 1);
    toggle->interactable = false;
    toggle->Toggle();
    EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace vesk
