#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "kit_race.h"

namespace vesk::NOVK {
namespace {

/// The triangles that a renderer hands to a camera, or to the sun, that looks at it from this far off.
std::size_t trianglesSeen(MeshRenderer& renderer, float metres, bool bySun) {
    const Vec3 target = renderer.node().position(), eye = target + Vec3(metres, 1.5f, 0);
    const Mat4 lens = glm::perspective(glm::radians(60.f), 16 / 9.f, 0.2f, 500.f);
    DrawList list(Viewer{
        .worldToClip = lens * glm::lookAt(eye, target, axis::up), .position = eye, .forShadows = bySun});
    renderer.submit(list);
    std::size_t triangles = 0;
    for (const DrawItem& item : list.items) triangles += item.mesh->parts[item.part].size() / 3;
    return triangles;
}

// Past the near body the glass turns solid, so the driver goes, and the sun takes the body's outline; the
// driver's own shadow would fall inside the body's.
TEST(KitLooks, AFarCarHidesItsDriverAndCastsItsOutline) {
    KitRace race({.opponents = 1});
    for (const Ref<Statistics>& racer : race.racers()) {
        Node& car = racer->node();
        MeshRenderer& body = *car.find("Body")->get<MeshRenderer>();
        MeshRenderer& helmet = *car.find("Helmet")->get<MeshRenderer>();
        EXPECT_FALSE(helmet.castShadows);
        struct Case {
            float metres;
            bool driverSeen;
            float shadowShare;  ///< the most of the body's triangles that the sun takes
        };
        for (const auto [metres, driverSeen, shadowShare] :
             {Case{5, true, 0.8f}, Case{20, false, 0.25f}, Case{60, false, 1}}) {
            SCOPED_TRACE(fmt::format("{} at {} m", car.name(), metres));
            EXPECT_EQ(trianglesSeen(helmet, metres, false) > 0, driverSeen);
            const auto drawn = trianglesSeen(body, metres, false), shaded = trianglesSeen(body, metres, true);
            EXPECT_GT(shaded, 0u);
            EXPECT_LE(shaded, shadowShare * drawn);
        }
    }
}

}  // namespace
}  // namespace vesk::NOVK
