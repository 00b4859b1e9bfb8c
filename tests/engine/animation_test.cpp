/*
 * Runs easing curves, tweens, path and shake helpers and a keyed state machine through simulated
 * time and compares them with values worked by hand. The fixture's image owns the tweens, while
 * the animator tests spawn their own nodes from the chest description. Callbacks write into locals
 * of the test body, which must outlive the frames run after them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/node_tweens.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace vesk {
namespace {

class Animation : public GameTest {
protected:
    Node& node = spawn("Image: {}");
    Component& owner = *node.get<Image>();
};

TEST(Ease, EachRunsFromZeroToOneWithoutAJump) {
    // InOutBounce has to stay the last enumerator; a curve added after it would be left out here.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        SCOPED_TRACE(enumName(ease));
        EXPECT_NEAR(eased(ease, 0), 0, 1e-5);
        EXPECT_NEAR(eased(ease, 1), 1, 1e-5);
        for (float share = 0; share < 0.999f; share += 0.001f)
            ASSERT_NEAR(eased(ease, share), eased(ease, share + 0.001f), 0.02);
    }
}

TEST_F(Animation, ATweenWaitsGoesToAndFroAndCompletesOnce) {
    float value = -1;
    int completions = 0;
    const Ref<Tween> running = tweenValue(owner, 0.f, 8.f,
                                          {.ease = Ease::Linear,
                                           .delay = 0.5f,
                                           .loops = 2,
                                           .loop = Loop::Yoyo,
                                           .onComplete = [&] { ++completions; }},
                                          [&](float now) { value = now; });
    run(0.4f);
    EXPECT_EQ(value, -1);
    // The numbers rest on a default length of one second: 1.75 s less the 0.5 s delay is 1.25
    // passes, so the way back is a quarter done and 8 * 0.75 = 6. Two loops are one pass out and
    // one back, ending at 0.
    run(1.35f);
    EXPECT_NEAR(value, 6, 0.01);
    run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(running);
}

TEST_F(Animation, ATweenFollowsItsClockAndEndsWithItsOwner) {
    float scaled = 0, real = 0;
    game.clock.timeScale = 0;
    tween(owner, {}, [&](float share) { scaled = share; });
    tween(owner, {.ease = Ease::Linear, .realTime = true, .onComplete = [] { FAIL(); }},
          [&](float share) { real = share; });
    run(0.5f);
    // Half of the real-time tween is done here. Losing its owner must end it without calling
    // onComplete.
    node.destroy();
    run(1);
    EXPECT_NEAR(scaled, 0, 1e-4);
    EXPECT_NEAR(real, 0.5, 0.02);
}

TEST_F(Animation, APathPassesItsWaypointsEvenlyAndAShakeLeavesNoTrace) {
    std::vector<int> passed;
    followPath(
        owner, node,
        {.waypoints = {{1, 0, 0}, {4, 0, 0}, {10, 0, 0}}, .onWaypoint = [&](int i) { passed.push_back(i); }},
        {.ease = Ease::Linear});
    // The path starts at the node's own place, 0, so it is 10 long and half the time means x = 5.
    // Equal time for the three legs would give 2.5.
    run(0.5f);
    EXPECT_NEAR(node.position().x, 5, 0.1);
    run(0.6f);
    EXPECT_THAT(passed, testing::ElementsAre(0, 1, 2));

    shakePosition(owner, node, {}, {});
    run(0.1f);
    EXPECT_GT(distance(node.position(), Vec3(10, 0, 0)), 0.1);
    run(1);
    EXPECT_LT(distance(node.position(), Vec3(10, 0, 0)), 1e-4);
}

// Closed has no tracks, so what Open leaves on the lid stays. Running's transition names no source
// state and can be taken from Open too.
constexpr auto chest = R"(
Animator:
  first: Closed
  states:
    Closed: {loop: true, seconds: 1, events: [{at: 0.5, call: Lid Node.setActive true}]}
    Open:
      tracks:
        Lid rotation: {0: [0, 0, 0], 1: [0, 400, 0]}
        Lid Image.color: {0: "#000000", 1: "#FF0000"}
        Lid Image.blocks: {0: false, 0.75: true}
      events: [{at: 1, call: Lid Node.setActive false}]
      next: Closed
    Running: {tracks: {position: {0: [0, 2, 0]}}, loop: true, blend: 1}
  transitions:
    - {from: Closed, to: Open, trigger: open}
    - {to: Running, parameter: Speed, above: 0.1}
children: [{name: Lid, Image: {}}]
)";

TEST_F(Animation, AnAnimatorsCopyPlaysItsOwnKeysAndEvents) {
    Node& original = spawn(chest);
    Node& copy = scene.instantiate(original);
    Animator& animator = *copy.get<Animator>();
    Node& lid = *copy.find("Lid");
    animator.setTrigger("open");
    run(0.5f);
    // Angles are blended as numbers: 400 * 0.5 = 200, where the shortest turn would give 20.
    EXPECT_NEAR(lid.localEulerAngles().y, 200, 0.1);
    EXPECT_NEAR(lid.get<Image>()->color.r, 0.5, 0.01);
    EXPECT_FALSE(lid.get<Image>()->blocks);
    EXPECT_EQ(original.find("Lid")->get<Image>()->color, Color());

    run(0.6f);
    EXPECT_EQ(animator.state(), "Closed");
    EXPECT_TRUE(lid.get<Image>()->blocks);
    // Closed is about 0.1 s old here, so one second crosses its 0.5 mark once. The second lap
    // shows that the event fires again after the loop wraps.
    for (int lap = 0; lap < 2; ++lap) {
        EXPECT_FALSE(lid.active());
        run(1);
        EXPECT_TRUE(lid.active());
        lid.setActive(false);
    }
}

TEST_F(Animation, AnAnimatorScrubsAndBlendsByAParameter) {
    Animator& animator = *spawn(chest).get<Animator>();
    animator.speed = 0;
    animator.playAt("Open", 0.25f);
    run(2);
    EXPECT_NEAR(scene.findNamed("Lid")->localEulerAngles().y, 100, 0.1);

    animator.speed = 1;
    animator.setFloat("Speed", 1);
    run(0.5f);
    // Halfway through the one-second blend, y is halfway from 0 to 2.
    EXPECT_NEAR(animator.node().position().y, 1, 0.01);
    EXPECT_THROW(animator.play("Missing"), std::runtime_error);
    EXPECT_THROW(spawn("Animator: {states: {A: {tracks: {Image.color: {0: amber}}}}}"), DataError);
}

}  // namespace
}  // namespace vesk
