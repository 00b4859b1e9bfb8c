/*
 * Looks at the demo world from chosen eye points and checks what lands in the collector: tile
 * sizes against distance, rims that meet, reuse on a repeated look, totals along a flight, and
 * refusal of absurd views. look() fills the fixture's collector, and forEachNode() then follows
 * the nodes to their materials, textures and meshes. ground() builds on that walk and turns the
 * tiles into Patch values for the crack test.
 */
#include "ombra/collecting.h"

namespace vesk::ombra {
namespace {

constexpr double cellsPerTile = 16;

/// A ground tile as the scene preset shows it.
struct Patch {
    glm::dvec2 low, high;
    /// The lowest and the highest z at each x and y.
    std::map<std::pair<double, double>, std::pair<double, double>> columns;

    /// The foot of the skirt and the ground above it, at a point of the rim.
    glm::dvec2 rimAt(glm::dvec2 point) const {
        // Steps count cells from the low corner. On the rim one coordinate is a whole number, so
        // the length of the fractions is the fraction along the edge. On a tile 128 wide a cell is
        // 8, and a point 20 along lies at step 2.5, halfway between the columns at 16 and 24.
        const glm::dvec2 cell = (high - low) / cellsPerTile, steps = (point - low) / cell;
        const auto column = [&](glm::dvec2 step) {
            // The lookup compares doubles exactly, so the computed place must equal a vertex's;
            // at() throws where there is none.
            const auto [foot, top] = columns.at({low.x + step.x * cell.x, low.y + step.y * cell.y});
            return glm::dvec2(foot, top);
        };
        return glm::mix(column(glm::floor(steps)), column(glm::ceil(steps)), glm::length(glm::fract(steps)));
    }

    glm::dvec2 nearest(glm::dvec2 point) const { return glm::clamp(point, low, high); }
    bool isOnRim(glm::dvec2 point) const {
        return nearest(point) == point && glm::any(glm::equal((point - low) * (point - high), glm::dvec2(0)));
    }
};

/// Looks at the demo world.
class View : public testing::Test {
protected:
    bool look(FirstPersonView view) { return collectFirstPerson(collector.get(), world.get(), view); }

    /// Calls `visit(name, node, vertices, triangleCount)`, and checks that each node finds what it names.
    void forEachNode(const auto& visit) {
        const auto meshes = channel(collector, OMBRA_MESHES), materials = channel(collector, OMBRA_MATERIALS);
        const auto textures = channel(collector, OMBRA_TEXTURES);
        for (const auto& [name, item] : channel(collector, OMBRA_NODES)) {
            const CollectorNode node = readNode(item);
            // A material or mesh name missing from its channel makes at() throw and ends the test;
            // a missing texture is recorded and the walk goes on.
            const MaterialDescription material = readMaterial(materials.at(takeString(node.Material)));
            EXPECT_TRUE(textures.contains(takeString(material.MapKd)));
            OmbraHandle mesh = meshes.at(takeString(node.Mesh));
            int vertSize, indicesSize;
            readMeshSizes(mesh, &vertSize, &indicesSize);
            std::vector<double> vertices(vertSize);
            readMesh(mesh, vertices.data(), std::vector<std::int32_t>(indicesSize).data());
            visit(name, node, vertices, indicesSize / 3);
        }
    }

    std::vector<Patch> ground() {
        std::vector<Patch> patches;
        forEachNode([&](const std::string& name, const CollectorNode& node, const auto& vertices, int) {
            if (std::ranges::count(name, ':') > 1) return;  // something standing on a tile
            Patch& patch = patches.emplace_back();
            // The node's position is taken as the low corner and stays so; the vertices move only
            // high.
            patch.low = patch.high = {node.posX, node.posY};
            for (std::size_t i = 0; i < vertices.size(); i += 8) {
                const glm::dvec3 at(node.posX + vertices[i], node.posY + vertices[i + 1], vertices[i + 2]);
                // Skirt and ground vertices share x and y: the first opens the column, later ones
                // widen it. A z of 30, then 12, leaves foot 12 and top 30.
                auto& [foot, top] = patch.columns.try_emplace({at.x, at.y}, at.z, at.z).first->second;
                foot = std::min(foot, at.z);
                top = std::max(top, at.z);
                patch.high = glm::max(patch.high, glm::dvec2(at));
            }
        });
        return patches;
    }

    Owned world = ownWorld(createDemoWorld(""));
    Owned collector = newCollector(OMBRA_SCENE_PRESET);
};

TEST_F(View, DetailFallsWithDistanceAndLeavesNoCrack) {
    const glm::dvec2 eye(-4000, 3000);
    ASSERT_TRUE(look({eye.x, eye.y, -500, 700, 5000}));
    const std::vector<Patch> patches = ground();
    ASSERT_GT(patches.size(), 50u);
    for (const Patch& patch : patches) {
        const double side = patch.high.x - patch.low.x, distance = glm::distance(eye, patch.nearest(eye));
        // A tile 1000 away must be 250 to 1000 wide; closer than 128 the upper limit stays at 128.
        EXPECT_LE(side, std::max(distance, 128.0));
        EXPECT_GE(side, distance / 4);
        for (const auto& [place, column] : patch.columns) {
            const glm::dvec2 point(place.first, place.second);
            // Past the view's 5000 the ground may end, so a rim point there needs no neighbour.
            if (!patch.isOnRim(point) || glm::distance(point, eye) > 5000) continue;
            int neighbours = 0;
            for (const Patch& other : patches) {
                if (&other == &patch || other.nearest(point) != point) continue;
                ++neighbours;
                // No crack shows where the two spans from foot to top overlap: 10 to 14 passes
                // beside 12 to 15, but not beside 16 to 20.
                ASSERT_LE(column.first, other.rimAt(point).y);
                ASSERT_GE(column.second, other.rimAt(point).x);
            }
            ASSERT_GT(neighbours, 0);
        }
    }
}

TEST_F(View, SecondCollectCreatesNothing) {
    ASSERT_TRUE(look({0, 0, 50, 700, 1000}));
    const auto nodes = channel(collector, OMBRA_NODES), meshes = channel(collector, OMBRA_MESHES);
    for (const char* kind : {"pine", "broadleaf", "rock", "grove"})
        EXPECT_THAT(nodes, testing::Contains(testing::Key(testing::HasSubstr(kind))));
    ASSERT_TRUE(look({0, 0, 50, 700, 1000}));
    EXPECT_EQ(nodes, channel(collector, OMBRA_NODES));
    EXPECT_EQ(meshes, channel(collector, OMBRA_MESHES));
}

TEST_F(View, StaysSmallOverALongFlight) {
    for (double x = 0; x <= 20000; x += 4000) {
        // One collector serves all six stops, so textures kept from earlier stops count toward the
        // limit too.
        ASSERT_TRUE(look({x, 0, 100, 700, 10000}));
        int triangles = 0;
        forEachNode([&](const auto&, const auto&, const auto&, int count) { triangles += count; });
        EXPECT_LT(triangles, 160000) << "all round, of which a camera sees about a third";
        EXPECT_LT(collectorGetChannelSize(collector.get(), OMBRA_TEXTURES), 200);
    }
}

TEST_F(View, AbsurdViewFailsAndKeepsTheLastOne) {
    ASSERT_TRUE(look({0, 0, 50, 700, 100}));
    const auto nodes = channel(collector, OMBRA_NODES);
    const FirstPersonView views[] = {{NAN, 0, 0, 700, 100}, {0, 0, NAN, 700, 100}, {1e300, 0, 0, 700, 100},
                                     {0, 0, 0, 700, 1e7},   {0, 0, 0, 1e9, 10000}, {0, 0, 0, 700, -1}};
    for (const FirstPersonView& view : views) EXPECT_FALSE(look(view));
    EXPECT_FALSE(collectFirstPerson(collector.get(), nullptr, {0, 0, 50, 700, 100}));
    // Compared after all seven refusals, so a change made by one of them would show here.
    EXPECT_EQ(nodes, channel(collector, OMBRA_NODES));
}

}  // namespace
}  // namespace vesk::ombra
