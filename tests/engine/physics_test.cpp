/*
 * Lets bodies, triggers, queries, terrain and joints act in simulated time and checks where things
 * end up. The fixture registers Feeler before descriptions name it, and lays a floor whose top is
 * at y = 0, so resting heights follow from box sizes: a unit box lies at 0.5. Most expected
 * numbers are sums of positions, speeds and times given in the test itself.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joints.h"
#include "engine/render/terrain_data.h"
#include "support/game_test.h"

namespace vesk {
namespace {
using testing::ElementsAre;

// Keeps callbacks in the order they come. The other side is named by its collider's node, not its
// body's, which is why the crate shows up as Lid.
class Feeler final : public Component {
public:
    std::vector<std::string> felt;
    Vec3 blow, normal;

    void onTriggerEnter(Collider& other) override { felt.push_back("enter " + other.node().name()); }
    void onTriggerExit(Collider& other) override { felt.push_back("exit " + other.node().name()); }
    void onCollisionEnter(const Collision& hit) override {
        felt.push_back("hit " + hit.collider.node().name());
        blow = hit.relativeVelocity;
        normal = hit.contacts.at(0).normal;
    }
    COMPONENT(Feeler)
};

class PhysicsTest : public GameTest {
protected:
    PhysicsTest() {
        game.registry().add<Feeler>();
        spawn(
            "children: [{name: Floor, layer: Ground, BoxCollider: {size: [400, 2, 400], center: [0, -1, "
            "0]}}]");
    }
    Physics& physics = game.shared<Physics>();
};

TEST_F(PhysicsTest, AFallingCompoundPassesATriggerLandsAndSleeps) {
    Node& zone =
        spawn("children: [{name: Zone, position: [0, 3, 0], Feeler: {}, BoxCollider: {isTrigger: true}}]");
    // The lid's box is 2 high around y = 1, so its bottom sits at the crate's origin: the fall is
    // 6 and the crate rests at y = 0. Its Feeler is disabled, yet the callbacks are still
    // expected.
    Node& crate = spawn(R"(
        position: [0, 6, 0]
        RigidBody: {mass: 10}
        Feeler: {enabled: false}
        children: [{name: Lid, position: [0, 1, 0], scale: 2, BoxCollider: {}}])");
    run(5);
    EXPECT_THAT(zone.getInChildren<Feeler>()->felt, ElementsAre("enter Lid", "exit Lid"));
    const Feeler& feeler = *crate.get<Feeler>();
    EXPECT_THAT(feeler.felt, ElementsAre("enter Zone", "exit Zone", "hit Floor"));
    // Falling 6 gives sqrt(2 * 9.81 * 6), about 10.85. It is positive because it is the floor's
    // velocity as seen from the crate; the normal points towards the crate as well.
    EXPECT_NEAR(feeler.blow.y, std::sqrt(2 * 9.81f * 6), 0.3f);
    EXPECT_NEAR(feeler.normal.y, 1, 0.01f);
    EXPECT_NEAR(crate.position().y, 0, 0.02f);
    EXPECT_TRUE(crate.get<RigidBody>()->isSleeping());

    // A sleeping body has to wake when its support goes; one second of falling is about 4.9.
    scene.findNamed("Floor")->destroy();
    run(1);
    EXPECT_LT(crate.position().y, -3);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsPassThrough) {
    const auto drop = [&](float x, const std::string& layer) -> Node& {
        spawn(fmt::format("{{name: Car, layer: Vehicle, position: [{}, 0.5, 0], BoxCollider: {{}}}}", x));
        return spawn(
            fmt::format("{{layer: {}, position: [{}, 3, 0], RigidBody: {{}}, BoxCollider: {{}}}}", layer, x));
    };
    Node &solid = drop(0, "Default"), &ghost = drop(5, "IgnoreCollision"), &excused = drop(10, "Default");
    // The ray starts at y = 2, below the hanging crate whose bottom is at 2.5, so it meets the
    // car.
    physics.ignoreCollision(*excused.get<Collider>(), *physics.raycast({10, 2, 0}, -axis::up, 5)->collider);
    // A pair stays ignored while one of the two is switched off.
    excused.get<Collider>()->setEnabled(false);
    step();
    excused.get<Collider>()->setEnabled(true);
    run(2);
    // On the car, whose top is at 1, the centre comes to rest at 1.5; passing through to the floor
    // brings it to 0.5.
    EXPECT_NEAR(solid.position().y, 1.5f, 0.03f);
    EXPECT_NEAR(ghost.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(excused.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, BodiesGlideBetweenStepsAndTeleportWhenPlaced) {
    Node& ball = spawn("{position: [0, 5, 0], RigidBody: {useGravity: false}, SphereCollider: {}}");
    Node& rider = spawn("{position: [0, 9, 0], RigidBody: {useGravity: false}}");
    rider.setParent(ball);
    ball.get<RigidBody>()->setVelocity({6, 0, 0});
    run(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.position().x;
        // A turn by nothing still touches the node, and that must not count as placing the body
        // and break the even motion of 0.1 a frame.
        ball.rotate({0, 0, 0});
        step();
        EXPECT_NEAR(ball.position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(rider.position().x, 0, 1e-3f) << "a nested body moves by itself";
    // Placing the body keeps its velocity: 50 + 6 * 0.5 = 53.
    ball.setPosition({50, 5, 0});
    run(0.5f);
    EXPECT_NEAR(ball.position().x, 53, 0.2f);

    EXPECT_THROW(ball.get<RigidBody>()->addForce({NAN, 0, 0}), std::runtime_error);
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatLiesOnIt) {
    Node& raft =
        spawn("{position: [0, 1, 0], RigidBody: {isKinematic: true}, BoxCollider: {size: [9, 1, 9]}}");
    Node& crate = spawn("{position: [0, 2, 0], RigidBody: {}, BoxCollider: {}}");
    run(3);
    // 180 moves of 0.005 make 0.9, which the raft has to pass on to the crate.
    for (int frame = 0; frame < 180; ++frame, step()) raft.translate({0.005f, 0, 0});
    EXPECT_NEAR(crate.position().x, 0.9f, 0.1f);
}

TEST_F(PhysicsTest, CastsFindTheNearestOfWhatTheyMayHit) {
    // Seen from the eye, the front faces lie at 1.5, 3.5, 5.5 and 8. By default a query passes
    // over triggers and the IgnoreRaycast layer; LayerMask{} takes that layer in again.
    spawn(R"(
        children:
          - {name: Zone, position: [0, 1, 2], SphereCollider: {isTrigger: true}}
          - {name: Veil, position: [0, 1, 4], layer: IgnoreRaycast, BoxCollider: {}}
          - {name: Post, position: [0, 1, 6], CapsuleCollider: {}}
          - {name: Wood, SceneryCollider: {list: {shapes: [{kind: Cylinder, center: [0, 1, 9], size: [2, 4, 2]}]}}})");
    const Vec3 eye{0, 1, 0};
    const auto expectHit = [](const std::optional<RaycastHit>& hit, const std::string& name, float distance) {
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->node().name(), name);
        EXPECT_NEAR(hit->distance, distance, 0.02f) << name;
        EXPECT_NEAR(hit->normal.z, -1, 0.02f) << name;
    };
    expectHit(physics.raycast(eye, axis::forward, 20), "Post", 5.5f);
    expectHit(physics.raycast(eye, axis::forward, 20, {.triggers = true}), "Zone", 1.5f);
    expectHit(physics.raycast(eye, axis::forward, 20, {LayerMask{}}), "Veil", 3.5f);
    expectHit(physics.raycast(eye, axis::forward, 20, {.ignore = scene.findNamed("Post").get()}), "Wood", 8);
    // A ray that starts inside Post does not report it.
    expectHit(physics.raycast({0, 1, 6}, axis::forward, 20), "Wood", 2);
    expectHit(physics.sphereCast(eye, 0.5f, axis::forward, 20), "Post", 5);
    // The box is given by half its sides: from x = 0.9 it reaches to -0.1, and its front starts at
    // z = 0.5, which leaves 5 to travel.
    expectHit(physics.boxCast({0.9f, 1, 0}, {1, 0.2f, 0.5f}, {}, axis::forward, 20), "Post", 5);
    EXPECT_FALSE(physics.raycast(eye, axis::forward, 5));
    EXPECT_EQ(physics.raycastAll(eye, axis::forward, 20).size(), 2u);
    // At y = 1.5 a radius of 1 stays clear of the floor, and it touches both Post, ending at z =
    // 6.5, and Wood, starting at 8.
    EXPECT_EQ(physics.overlapSphere({0, 1.5f, 7.2f}, 1).size(), 2u);
}

TEST_F(PhysicsTest, ATerrainIsSolidWhereItIsDrawn) {
    const auto land = std::make_shared<TerrainData>(TerrainData{{33, 17}, {64, 48}});
    for (int i = 0; i < 33 * 17; ++i) land->heights.push_back(game.random.range(5.f, 5.6f));
    const Vec3 corner{-20, 1, 10};
    Node& node = scene.create("Land");
    node.setPosition(corner);
    node.add<TerrainCollider>().data = land;
    for (int i = 0; i < 300; ++i) {
        const Vec2 place{game.random.range(0.f, 64.f), game.random.range(0.f, 48.f)};
        const Vec3 point = corner + Vec3{place.x, land->heightAt(place), place.y};
        // Odd rays lean by up to 45 degrees. Heights differ by at most 0.6 over cells of 2 by 3,
        // too gentle for another slope to get in the way, so the hit must lie at the chosen
        // distance.
        const Vec3 back = normalize(axis::up + flat(game.random.insideUnitSphere()) * float(i % 2));
        const float height = i % 3 ? 1 : 90;
        const auto hit = physics.raycast(point + back * height, -back, height + 0.5f);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit->distance, height, 0.002f) << i;
    }
    Node& crate = spawn("{position: [0, 40, 30], RigidBody: {}, BoxCollider: {}}");
    run(6);
    // The ground lies between 6 and 6.6 and half a crate comes on top: 6.5 to 7.1.
    EXPECT_NEAR(crate.position().y, 6.8f, 0.35f);
    EXPECT_LT(length(crate.get<RigidBody>()->velocity()), 0.05f);
}

TEST_F(PhysicsTest, JointsTurnAndSlideTheWayTheirAxisPoints) {
    const auto hang = [&](const std::string& joint) -> Node& {
        return spawn(
            fmt::format("{{position: [{}, 5, 0], BoxCollider: {{}}, RigidBody: {{useGravity: false}}, {}}}",
                        3 * scene.roots().size(), joint));
    };
    Node& driven = hang("HingeJoint: {useMotor: true, motor: {targetVelocity: 20, force: 50}}");
    Node& sprung = hang(
        "HingeJoint: {axis: [0, 1, 0], useSpring: true, spring: {spring: 9, damper: 2, targetPosition: 25}}");
    Node& stopped = hang(
        "HingeJoint: {useLimits: true, limits: [-5, 30], useMotor: true, motor: {targetVelocity: 90, force: "
        "5}}");
    Node& slider =
        hang(R"(ConfigurableJoint: {yMotion: Limited, linearLimit: 2, yDrive: {spring: 40, damper: 10},
                           targetPosition: [0, 1, 0]})");
    // 20 degrees a second for 3 s makes 60. The motor at 90 would reach 270 but for its limit of
    // 30.
    run(3);
    EXPECT_NEAR(driven.eulerAngles().x, 60, 2);
    EXPECT_NEAR(driven.get<HingeJoint>()->angle(), 60, 2);
    EXPECT_NEAR(driven.get<HingeJoint>()->velocity(), 20, 0.5f);
    EXPECT_NEAR(sprung.eulerAngles().y, 25, 1);
    EXPECT_NEAR(stopped.eulerAngles().x, 30, 1);
    EXPECT_NEAR(slider.position().y, 6, 0.05f);
}

TEST_F(PhysicsTest, ARopeHoldsItsLoadUntilALinkIsDestroyed) {
    Ref<RigidBody> above;
    for (int link = 0; link < 5; ++link) {
        Node& node = spawn(fmt::format("{{position: [0, {}, 0], RigidBody: {{mass: {}, inertiaScale: 10}}}}",
                                       20 - link, link < 4 ? 20 : 1000));
        node.add<CharacterJoint>([&](CharacterJoint& joint) {
            // Empty for the first link, which therefore hangs from the world.
            joint.connectedBody = above;
            joint.anchor = {0, 0.5f, 0};
        });
        above = node.get<RigidBody>();
    }
    run(3);
    EXPECT_NEAR(above->position().y, 16, 0.1f);
    const Joint& last = *above->node().get<Joint>();
    // The last joint carries the load alone: 1000 * 9.81 = 9810.
    EXPECT_NEAR(last.currentForce().y, 9810, 300);
    // Removes the link right above the load, which then falls about 4.9 from 16 in one second.
    last.connectedBody->node().destroy();
    run(1);
    EXPECT_LT(above->position().y, 12);
}

}  // namespace
}  // namespace vesk
