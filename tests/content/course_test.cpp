/*
 * Checks courses from the route's geometry up to finished levels. The small cases lay a short
 * recipe over a straight 200 m route and then read the terrain's height and ground at chosen
 * points, where a share of the route turns into metres along z. The shipped levels are walked as a
 * whole instead, for slope and for room beside the track.
 */
#include "engine/scene/course.h"

#include "content/landscape/landscape.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using testing::HasSubstr;

class CourseTest : public GameTest {
protected:
    /// A bare meadow with a straight route of 200 m, so that `at: 0.5` lies at z = 100.
    void lay(const std::string& more) {
        spawn("landscape: {use: meadow, margin: 60}\nbare: true\nroute: [[0, 0], [0, 200]]\n" + more);
    }
    float height(float x, float z) { return scene.find<Terrain>()->heightAt({x, 0, z}); }
    // Layers may blend, so this gives the highest one with any weight, and layer 0 if none above
    // it has some.
    Ground groundAt(float x, float z) {
        const TerrainData::Weights weights = scene.find<Terrain>()->weightsAt({x, 0, z});
        int layer = groundCount - 1;
        while (layer > 0 && weights[layer] <= 0) --layer;
        return static_cast<Ground>(layer);
    }
};

TEST(Route, MeasuresALoopAndFindsPlacesOnIt) {
    // Four points on a circle of radius 50: the length should come near 314 m and the curvature
    // near 1/50.
    const Route ring = Route::through({{0, 0, 50}, {50, 0, 0}, {0, 0, -50}, {-50, 0, 0}}, true);
    EXPECT_NEAR(ring.length(), 2 * pi * 50, 4);
    EXPECT_NEAR(ring.curvature(40), 1 / 50.f, 0.003f);
    // The point lies straight out from the second of the four, a quarter of the way round.
    EXPECT_NEAR(ring.nearest({60, 9, 0}), ring.length() / 4, 0.5f);
    // The search starts 2 m before the loop's end for a place 3 m past its start, so it must carry
    // on across the seam.
    EXPECT_NEAR(ring.nearest(ring.beside(3, 2), ring.length() - 2, 10), 3, 0.1f);
}

TEST_F(CourseTest, EveryLevelHasADrivableTrackWithNothingSolidOnIt) {
    for (const std::string& level : game.resources.names("levels")) {
        SCOPED_TRACE(level);
        game.loadSceneNow(level);
        const Route& route = *scene.find<Course>()->route;
        float steepest = 0, nearestSolid = INFINITY;
        for (float along = 0; along < route.length(); along += 2)
            steepest = std::max(steepest, std::abs(route.direction(along).y));
        for (const Ref<SceneryCollider>& solids : scene.findAll<SceneryCollider>()) {
            for (const Shape& shape : solids->list->shapes) {
                const Route::Point point = route.at(route.nearest(shape.center));
                const float gap = length(flat(shape.center - point.position)) - point.width / 2;
                // A shape centred 6 m from the middle of an 8 m wide track has a gap of 2; if its
                // shorter side is 2 m, 1 m stays free.
                nearestSolid = std::min(nearestSolid, gap - std::min(shape.size.x, shape.size.z) / 2);
            }
        }
        // The y of a direction of length 1 is the sine of its slope, hence the sine of 25 degrees.
        EXPECT_LT(steepest, std::sin(radians(25.f)));
        EXPECT_GT(nearestSolid, 0.5f);
    }
}

TEST_F(CourseTest, WheelsFindTheGroundThatEachStretchAndSiteNames) {
    lay(R"(stretches: [{to: 0.2, ground: asphalt}, {to: 0.4, ground: sand}, {to: 0.6, ground: dirt},
            {to: 0.8, ground: hardSandDark}]
features: [{at: 0.95, site: {ground: grass}}])");
    // A stretch to 0.2 ends at z = 40, so each of the first four places lies midway in its
    // stretch. 170 is past the last one, where the track's ground is hardSand, and 190 is the site
    // at 0.95.
    const std::pair<float, Ground> expected[] = {{20, Ground::asphalt},   {60, Ground::sand},
                                                 {100, Ground::dirt},     {140, Ground::hardSandDark},
                                                 {170, Ground::hardSand}, {190, Ground::grass}};
    for (const auto& [z, ground] : expected) EXPECT_EQ(groundAt(2, z), ground) << z;
    EXPECT_EQ(groundAt(7, 100), Ground::grass);
}

TEST_F(CourseTest, StretchesAndSitesShapeTheLand) {
    spawn(R"(landscape: {use: meadow, margin: 60, relief: {roll: 0, floor: 20}}
bare: true
route: [[0, 0], [0, 200]]
stretches: [{to: 0.3, rise: 6}, {to: 0.6, tilt: 10, right: -12}, {to: 0.8, jump: 1}]
features: [{at: 0.95, name: Bridge, site: {dip: 5, width: 40, bridged: true}}])");
    // The floor of 20 and the finished rise of 6.
    EXPECT_NEAR(height(0, 90), 26, 0.05f);
    EXPECT_NEAR(height(-3, 90) - height(3, 90), 6 * std::tan(radians(10.f)), 0.1f);
    EXPECT_LT(height(30, 90), 18);
    // The jump adds its 1 m to the 26 at the end of its stretch, 0.8 of 200 m.
    EXPECT_NEAR(height(0, 160), 27, 0.15f);
    // The dip takes the land from 26 to 21, while the bridged route and the object named Bridge
    // stay at 26.
    EXPECT_NEAR(height(0, 190), 21, 0.05f);
    const Route& route = *scene.find<Course>()->route;
    EXPECT_NEAR(route.at(route.nearest({0, 0, 190})).position.y, 26, 0.05f);
    EXPECT_NEAR(scene.findNamed("Bridge")->position().y, 26, 0.05f);
}

TEST_F(CourseTest, ABadRecipeIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"stretches: [{to: 0.5}, {to: 0.4}]", "test.yaml:4: each stretch must end"},
        {"stretches: [{ground: lava}]", "lava"},
        {"stars: [1.5]", "'at' runs from 0 to 1"},
        {"loop: true", "a loop three"},
        {"strechtes: []", "unknown key 'strechtes'"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { lay(bad.first); }, testing::ThrowsMessage<DataError>(HasSubstr(bad.second)));
}

}  // namespace
}  // namespace vesk
