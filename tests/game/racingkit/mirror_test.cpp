/*
 * Checks the cameras that a mirror keeps for its viewers: who gets one, where its picture points,
 * where it starts to show things, and when it rests or goes. The fixture spawns the glass and the
 * viewers, and reflectionFor() finds a mirror's camera by the viewer that it paints for.
 */
#include "game/racingkit/cameras/mirror.h"

#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace vesk::NOVK {
namespace {

// Must equal the m_ClipPlaneOffset given to the glass below.
constexpr float clipOffset = 0.5f;  // m

class Mirror : public GameTest {
protected:
    Node& glass = spawn(R"(
name: Glass
position: [0, 1, 0]
rotation: [-90, 0, 0]
scale: [0.4, 1, 0.2]
Reflection: {m_ClipPlaneOffset: 0.5}
MeshRenderer:
  mesh: {face: [[-0.5, 0, -0.5], [-0.5, 0, 0.5], [0.5, 0, 0.5], [0.5, 0, -0.5]]}
  materials: [{shader: Unlit, properties: {_ReflectionTex: 1}}]
)");
    // The face lies flat in the node's own x and z, so its up axis is the normal. It is declared
    // after the glass because members are initialised in that order.
    Vec3 normal = glass.up();

    Camera& viewer(Vec3 eye) {
        Camera& camera = *spawn("Camera: {}").get<Camera>();
        camera.node().setPose(eye, lookRotation(glass.position() - eye));
        return camera;
    }
    Ref<Camera> reflectionFor(const Camera& viewer) const {
        for (const Ref<Camera>& camera : scene.findAll<Camera>())
            if (camera->paintsFor.get() == &viewer) return camera;
        return nullptr;
    }
};

/// Where a camera's picture shows a point: x and y from -1 to 1, and z from -1 at its near plane to 1 far
/// off.
Vec3 inPicture(const Camera& camera, Vec3 point) {
    const Vec4 clip = camera.projection() * camera.worldToCamera() * Vec4(point, 1);
    return Vec3(clip) / clip.w;
}

TEST_F(Mirror, KeepsACameraForEachViewerThatSeesItsFace) {
    const Camera& ahead = viewer(glass.position() + normal * 2.f);
    const Camera& aside = viewer(glass.position() + normal * 1.5f + glass.right() * 1.f);
    const Camera& behind = viewer(glass.position() - normal * 2.f);
    step();
    EXPECT_EQ(glass.get<Reflection>()->cameraCount(), 2u);
    EXPECT_FALSE(reflectionFor(behind));
    for (const Camera* seeing : {&ahead, &aside}) {
        const Ref<Camera> reflection = reflectionFor(*seeing);
        ASSERT_TRUE(reflection);
        EXPECT_TRUE(reflection->live());
        // What the viewer sees at the middle of the glass, far off or just before it.
        const Vec3 eye = seeing->node().position(), toGlass = glass.position() - eye;
        // The viewer looks straight at the middle of the glass, so whatever lies along the bounced
        // ray must appear at 0, 0 in the mirror's picture.
        const Vec3 bounced = glm::reflect(normalize(toGlass), normal);
        const Vec3 far = inPicture(*reflection, glass.position() + bounced * 30.f);
        EXPECT_NEAR(far.x, 0, 1e-3f);
        EXPECT_NEAR(far.y, 0, 1e-3f);
        EXPECT_LT(far.z, 1);
        // Half the offset is 0.25 m along the ray and must be cut away, while twice the offset is
        // 1 m and must show. This holds for the slanted viewer too, whose 1 m along the ray is
        // still about 0.83 m from the glass.
        EXPECT_LT(inPicture(*reflection, glass.position() + bounced * (clipOffset * 0.5f)).z, -1)
            << "nearer the glass than its clip offset";
        EXPECT_GT(inPicture(*reflection, glass.position() + bounced * (clipOffset * 2.f)).z, -1);
    }
}

TEST_F(Mirror, RestsWhileNoViewerSeesItAndWithoutItsRenderer) {
    Camera& ahead = viewer(glass.position() + normal * 2.f);
    step();
    const Ref<Camera> reflection = reflectionFor(ahead);
    ahead.node().setPose(glass.position() + normal * 2.f, lookRotation(normal));
    step();
    EXPECT_FALSE(reflection->live()) << "the viewer looks away";
    // The viewer faces the glass again, so only the disabled renderer can keep the camera at rest.
    ahead.node().setPose(glass.position() + normal * 2.f, lookRotation(-normal));
    glass.get<MeshRenderer>()->setEnabled(false);
    step();
    EXPECT_FALSE(reflection->live());
    glass.get<Reflection>()->setEnabled(false);
    step();
    // The handle was taken while the camera lived and turns empty once the camera is destroyed.
    EXPECT_FALSE(reflection) << "gone with the mirror";
}

}  // namespace
}  // namespace vesk::NOVK
