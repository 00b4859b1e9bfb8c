/*
 * Checks how a Collector keeps, renews and drops what it gathers from the demo world, and how
 * native items become engine meshes and textures. The first tests go through look, which starts a
 * collect, runs one frame and reports the outcome, after which the collector's nodes, meshes and
 * materials are compared between looks. The last test bypasses the collector and feeds Assets from
 * a copy of the native function table with made-up readers.
 */
#include "game/world/collector.h"
#include "support/game_test.h"

namespace vesk::Ombra {
namespace {

using testing::HasSubstr;

class Collecting : public GameTest {
protected:
    /// Collects the demo world around a point, and says whether it went well.
    bool look(double x, double y, double maxDistance = 600) {
        // Three outcomes are told apart: empty means the callback has not come, a null pointer
        // means success, and any other pointer holds the failure. Only the second makes look
        // return true.
        std::optional<std::exception_ptr> failure;
        collector.CollectFirstPerson(owner, world, {x, y, 80, 700, maxDistance},
                                     [&](std::exception_ptr result) { failure = result; });
        step();
        return failure && !*failure;
    }

    Object owner;
    World world = World::CreateDemo(Native::of(game), "");
    // Members are destroyed in reverse order, so the collector goes before the world it collected
    // from.
    Collector collector{game, Collector::Preset::SCENE};
};

TEST_F(Collecting, ASecondLookAtTheSameViewMakesNothing) {
    ASSERT_TRUE(look(0, 0));
    ASSERT_FALSE(collector.GetNewNodes().empty());
    // Copied, because the set of new nodes changes with the next look.
    const std::string ground = *collector.GetNewNodes().begin();
    // Holding this mesh to the end of the test keeps its address taken, so the comparison after
    // Reset cannot be misled by a new mesh in the same place.
    const Asset<Mesh> mesh = collector.GetMesh(collector.GetNode(ground).Mesh);
    ASSERT_TRUE(mesh);
    ASSERT_TRUE(collector.GetMaterial(collector.GetNode(ground).Material)->texture);

    ASSERT_TRUE(look(0, 0));
    EXPECT_THAT(collector.GetNewNodes(), testing::IsEmpty());
    EXPECT_EQ(collector.GetMesh(collector.GetNode(ground).Mesh), mesh);

    collector.Reset();
    ASSERT_TRUE(look(0, 0));
    EXPECT_TRUE(collector.GetNewNodes().contains(ground));
    EXPECT_NE(collector.GetMesh(collector.GetNode(ground).Mesh), mesh) << "made anew, the old one left alone";

    // A weak pointer does not keep the mesh alive, so it shows whether the collector let go of it
    // once its node was far out of view.
    const std::weak_ptr<Mesh> gone = collector.GetMesh(collector.GetNode(ground).Mesh);
    ASSERT_TRUE(look(50000, 0));
    EXPECT_FALSE(collector.HasNode(ground));
    EXPECT_TRUE(gone.expired());
}

TEST_F(Collecting, AFailedLookSaysWhyAndLeavesTheLastOne) {
    ASSERT_TRUE(look(0, 0));
    const std::size_t nodes = collector.nodes().size();
    testing::internal::CaptureStderr();
    // The failed look must leave the nodes of the earlier one in place, hence the count taken
    // before it.
    EXPECT_FALSE(look(1e12, 0));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("outside the world"));
    EXPECT_EQ(collector.nodes().size(), nodes);

    world.Dispose();
    EXPECT_THROW(world.SetCacheLocation(""), std::logic_error);
}

/// The generator's items as a test would have them.
struct FakeItems {
    static void meshSizes(Handle, int* vertSize, int* indicesSize) {
        *vertSize = 3 * 8;
        *indicesSize = 3;
    }
    static void mesh(Handle, double* vertices, std::int32_t* indices) {
        // A corner is a position, a normal and a texture coordinate, in that order.
        const double corners[3][8] = {
            {1, 2, 3, 0, 0, 1, 0.5, 0.25}, {4, 5, 6, 0, 0, 1, 1, 0}, {7, 8, 9, 0, 0, 1, 0, 1}};
        std::copy(&corners[0][0], &corners[0][0] + 24, vertices);
        const std::int32_t order[3] = {0, 1, indexOfLast};
        std::copy(order, order + 3, indices);
    }
    static void texture(Handle, const std::uint8_t** data, int* width, int* height, int* type) {
        // Static, because the caller gets a pointer that is read after this function returns.
        // Eight bytes are enough for two pixels of up to four bytes.
        static const std::uint8_t pixels[8] = {10, 20, 30, 40, 50, 60, 70, 80};
        *data = pixels;
        *width = 2;
        *height = 1;
        *type = pixelBytes;
    }
    // The readers are plain function pointers without an object, so what the test varies has to be
    // static.
    static inline std::int32_t indexOfLast = 2;
    static inline int pixelBytes = 4;
};

TEST_F(Collecting, TurnsItemsIntoTheEnginesAxes) {
    Native fake = *Native::of(game);
    fake.readMeshSizes = FakeItems::meshSizes;
    fake.readMesh = FakeItems::mesh;
    fake.readTexture = FakeItems::texture;

    const Asset<Mesh> mesh = Assets::GetMesh(fake, nullptr);
    // Swapping two axes mirrors the triangle, so its corners are listed backwards to face the same
    // way: 0, 1, 2 becomes 2, 1, 0.
    EXPECT_THAT(mesh->parts, testing::ElementsAre(testing::ElementsAre(2, 1, 0)));
    // Height comes third in the items and second in the engine, so (1, 2, 3) becomes (1, 3, 2).
    // The texture's v is turned over, 0.25 becoming 0.75.
    EXPECT_EQ(mesh->vertices[0].position, Vec3(1, 3, 2));
    EXPECT_EQ(mesh->vertices[0].normal, Vec3(0, 1, 0));
    EXPECT_EQ(mesh->vertices[0].uv, Vec2(0.5f, 0.75f));
    // Three vertices allow the indices 0 to 2, so 3 is the first that must be refused.
    FakeItems::indexOfLast = 3;
    EXPECT_THROW(Assets::GetMesh(fake, nullptr), std::runtime_error) << "an index beyond the vertices";

    // The second pixel starts at byte 1, 3 or 4, depending on the pixel size. A single byte is
    // spread over red, green and blue, and without a fourth byte alpha is 255.
    const std::pair<int, Pixel> kinds[] = {
        {1, {20, 20, 20, 255}}, {3, {40, 50, 60, 255}}, {4, {50, 60, 70, 80}}};
    for (const auto& [bytes, second] : kinds) {
        FakeItems::pixelBytes = bytes;
        EXPECT_EQ(Assets::GetTexture(fake, nullptr)->at(1, 0), second) << bytes;
    }
    FakeItems::pixelBytes = 2;
    try {
        Assets::GetTexture(fake, nullptr);
        ADD_FAILURE() << "two bytes a pixel were taken";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Image type not supported: 2");
    }
}

}  // namespace
}  // namespace vesk::Ombra
