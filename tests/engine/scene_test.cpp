/*
 * Spawns nodes from YAML text and follows what they do, largely through a diary. Probe's lifecycle
 * hooks and operations append a word and their label to the shared Diary, and diary() hands the
 * lines over and empties it, so a comparison covers what happened since the last call. Probe has
 * to be registered before a description names it, which the fixture does.
 */
#include "support/game_test.h"

namespace vesk {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> lines;
};

enum class Mood { Calm, Wild };

class Probe final : public Component {
public:
    std::string label;
    std::vector<int> numbers;
    Mood mood = Mood::Calm;
    Ref<Probe> partner;
    Action onPoke;

    void note(std::string what) { game().shared<Diary>().lines.push_back(what + " " + label); }
    // Without a partner the dereference throws, which serves as a callback that fails; with one,
    // the partner writes the line.
    void fail() { partner->note("unreachable"); }
    Sequence count(float pause) {
        note("one");
        // Waits on a sequence inside a sequence, so the second line depends on the inner one
        // finishing.
        Sequence inner = rest(pause);
        co_await inner;
        note("two");
    }

    COMPONENT(Probe, FIELDS(label, numbers, mood, partner, onPoke), OPERATIONS(note, fail, count))

private:
    Sequence rest(float pause) { co_await seconds(pause); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class SceneTest : public GameTest {
protected:
    SceneTest() { game.registry().add<Probe>(); }
    std::vector<std::string> diary() { return std::exchange(game.shared<Diary>().lines, {}); }
};

TEST_F(SceneTest, ComponentsLiveInOrder) {
    const Ref<Node> node = spawn(
        "{Probe: {label: a}, children: [{Probe: {label: b, enabled: false}}, {active: false, Probe: {label: "
        "c}}]}");
    // b is disabled but on an active node, so it is created without being enabled; c sits on an
    // inactive node and is not created.
    EXPECT_THAT(diary(), ElementsAre("create a", "create b", "enable a"));
    step();
    EXPECT_THAT(diary(), ElementsAre("start a"));
    EXPECT_EQ(scene.findAll<Probe>().size(), 2u);

    node->destroy();
    // Destruction waits for the next step. b was not enabled, so it gets no disable.
    EXPECT_TRUE(node);
    step();
    EXPECT_FALSE(node);
    EXPECT_THAT(diary(), ElementsAre("disable a", "destroy a", "destroy b"));
}

TEST_F(SceneTest, TemplatesInheritRepeatAndOverride) {
    Node& shelf = spawn(R"(
children:
  - each: {n: 1..2}
    use: probeBox
    name: Box${n}
    with: {label: "box ${n}"}
    Probe: {mood: Wild}
    edit: {Lid: {position: [0, $n, 0]}}
)");
    const Ref<Probe> lid = shelf.find("Box2/Lid")->get<Probe>();
    EXPECT_EQ(lid->label, "lid of box 2");
    EXPECT_EQ(lid->node().position().y, 2);
    // The lid's partner is the Probe of its box, so the mood set above shows there, while numbers,
    // not mentioned above, come from the template.
    EXPECT_EQ(lid->partner->mood, Mood::Wild);
    EXPECT_THAT(lid->partner->numbers, ElementsAre(1, 2));
}

TEST_F(SceneTest, ACopyPointsAtItsOwnParts) {
    Node& original = spawn("{use: probeBox, Probe: {onPoke: Lid Probe.note poked}}");
    Node& copy = scene.instantiate(original);
    EXPECT_EQ(copy.find("Lid")->get<Probe>()->partner, copy.get<Probe>());

    copy.find("Lid")->get<Probe>()->label = "copy";
    diary();
    // The action names its target as Lid, which in the copy must mean the copy's lid; the
    // original's would sign with another label.
    copy.get<Probe>()->onPoke(copy);
    EXPECT_THAT(diary(), ElementsAre("poked copy"));
}

TEST_F(SceneTest, MistakesNameTheFileTheLineAndTheWord) {
    const std::pair<const char*, const char*> cases[] = {{"Porbe: {}", "Porbe"},
                                                         {"Probe: {lable: x}", "lable"},
                                                         {"Probe: {mood: Sad}", "Sad"},
                                                         {"use: nothing", "nothing"},
                                                         {"Probe: {partner: Nobody}", "Nobody"},
                                                         {"Probe: {numbers: [one]}", "one"},
                                                         {"name: twice", "name"},
                                                         {"Probe: {onPoke: Probe.sing}", "sing"},
                                                         {"use: ../settings/layers", "layers"}};
    for (const auto& [line, word] : cases) {
        // The mistake stands on the second line, hence the 2 in the expected message. A second
        // name is a mistake because the first line already has that key.
        const auto load = [&, line = line] { spawn(std::string("name: first\n") + line); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("test.yaml:2:"), HasSubstr(word))));
    }
}

TEST_F(SceneTest, SequencesFollowGameTimeAndEndWithTheirNode) {
    Node& node = spawn("Probe: {label: a}");
    step();
    diary();
    game.clock.timeScale = 0.5f;
    // At half speed a pause of 1 takes 2 s of running. The first line is written within send(),
    // before the disable, and disabling the component does not stop the sequence.
    node.send("count", 1.f);
    node.get<Probe>()->setEnabled(false);
    run(1.9f);
    EXPECT_THAT(diary(), ElementsAre("one a", "disable a"));
    run(0.1f);
    EXPECT_THAT(diary(), ElementsAre("two a"));

    // Even a pause of 0 gives way, so the second line is still pending when the node goes
    // inactive; switching the node on again does not bring the sequence back.
    node.send("count", 0.f);
    node.setActive(false);
    node.setActive(true);
    run(1);
    EXPECT_THAT(diary(), ElementsAre("one a"));
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheRestGoOn) {
    // Both Probes get the message: the first has no partner and throws, the second finds one on
    // its own node and still writes. The labels are empty, hence the trailing space.
    spawn("{name: Prop, Probe: {}, Probe#2: {partner: .}}").send("fail");
    EXPECT_THAT(game.log.takeErrors(),
                ElementsAre(HasSubstr("Prop(Clone) (Probe): used an empty reference")));
    EXPECT_EQ(diary().back(), "unreachable ");
}

TEST_F(SceneTest, TurnsFollowTheLeftHandedConvention) {
    Node& parent = spawn(
        "{rotation: [0, 90, 0], scale: 2, children: [{name: Nose, position: [0, 0, 1], rotation: [30, 0, "
        "-10]}]}");
    Node& nose = *parent.find("Nose");
    EXPECT_LT(distance(nose.position(), Vec3(2, 0, 0)), 1e-5f);
    // A pitch of 30 lowers the nose: -sin(30) = -0.5.
    EXPECT_NEAR(nose.forward().y, -0.5f, 1e-5f);
    // Leaving the parent keeps the world rotation, so the parent's 90 moves into the local angles;
    // -10 reads as 350.
    nose.setParent({});
    EXPECT_LT(distance(nose.localEulerAngles(), Vec3(30, 90, 350)), 1e-3f);
}

}  // namespace
}  // namespace vesk
