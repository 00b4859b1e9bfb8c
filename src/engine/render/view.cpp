#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/pose.h"
#include "engine/render/lighting.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"

namespace vesk {
namespace {

constexpr float shadowDepth = 90;     // metres towards the sun and away from it
constexpr float shadowLead = 0.65f;   // how far ahead of the camera the shadows' middle is, in radii
constexpr double longestTime = 3600;  // seconds after which the shaders' clock starts again, to stay exact
constexpr float wideLens = 30;        // degrees from top to bottom; a narrower lens casts its shadows further

/// Light adds up in the square of what is shown, which is near enough to sRGB and cheap to undo.
Vec3 linear(Color color) { return color.rgb() * color.rgb(); }

const Light* findSun(Game& game) {
    const auto& lights = onStage<Light>(game);
    const auto sun = std::ranges::find(lights, Light::Kind::Sun, &Light::kind);
    return sun == lights.end() ? nullptr : *sun;
}

}  // namespace

View::View(const Camera& camera, const Quality& quality) {
    Game& game = camera.game();
    // A texture's rows run from the top, and GL's from the bottom.
    const Mat4 lens = scale(Mat4(1), {1, camera.target ? -1 : 1, 1}) * camera.projection();
    const Mat4 toCamera = camera.worldToCamera();
    mirrored = (determinant(toCamera) < 0) != (lens[0].x * lens[1].y < 0);
    viewer = {lens * toCamera, inverse(toCamera)[3], camera.node().rotation(), quality.detail};

    const Light* sun = findSun(game);
    if (sun) {
        viewer.toSun = -sun->node().forward();
        block.sunLight = Vec4(linear(sun->color) * sun->intensity, 0);
    }
    const Vec3 spread =
        camera.orthographic ? Vec3(0.5f, 0.5f * sign(lens[1].y), 1) : 1.f / Vec3(lens[0].x, lens[1].y, 1);
    block.worldToClip = viewer.worldToClip;
    block.clipToDirection = scale(inverse(toCamera), spread);
    block.eye = Vec4(viewer.position, std::fmod(game.clock.time, longestTime));
    block.toSun = Vec4(viewer.toSun, 0);
    const Atmosphere fair;
    const auto& skies = onStage<Atmosphere>(game);
    takeAtmosphere(skies.empty() ? fair : *skies.back());
    if (camera.orthographic) block.horizon.w = 0;
    takeLamps(game, std::min(quality.lamps, ViewBlock::mostLamps));
    if (sun && sun->shadows && camera.shadows && quality.shadowSize > 0)
        aimShadows(quality, camera.orthographic ? 1 : zoomOf(lens));
}

View::View(const Portrait& portrait) {
    viewer = {portrait.lens * inverse(poseMatrix(portrait.eye, portrait.rotation)), portrait.eye,
              portrait.rotation};
    block.worldToClip = viewer.worldToClip;
    block.eye = Vec4(viewer.position, 0);
    block.toSun = Vec4(portrait.toLight, 0);
    block.sunLight = {1, 1, 1, 0};
    takeAtmosphere(Atmosphere());
    block.horizon.w = 0;
}

void View::takeAtmosphere(const Atmosphere& air) {
    block.ambientMiddle = Vec4((linear(air.ambientSky) + linear(air.ambientGround)) / 2.f, 0);
    block.ambientSpan = Vec4((linear(air.ambientSky) - linear(air.ambientGround)) / 2.f, 0);
    block.horizon =
        Vec4(air.horizon.rgb(), air.hazeDistance > 0 ? 1 / (air.hazeDistance * air.hazeDistance) : 0);
    block.zenith = air.zenith.rgba();
    block.skyTint = Vec4(air.tint.rgb() * std::sqrt(std::max(air.exposure, 0.f)), 0);
    block.cloudColor = air.cloudColor.rgba();
    block.skyShape = {std::cos(radians(air.rotation)), std::sin(radians(air.rotation)), air.clouds,
                      radians(air.sunDisc / 2)};
}

void View::takeLamps(Game& game, int most) {
    const Frustum frustum(viewer.worldToClip);
    std::vector<const Light*> lamps;
    for (const Light* light : onStage<Light>(game))
        if (light->kind != Light::Kind::Sun && light->intensity > 0.01f && light->range > 0 &&
            frustum.touches(light->node().position(), light->range))
            lamps.push_back(light);
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return distance(lamp->node().position(), viewer.position) / lamp->range;
    });

    lampCount = std::min<int>(most, lamps.size());
    block.sunLight.w = lampCount;
    for (int i = 0; i < lampCount; ++i) {
        const Light& lamp = *lamps[i];
        const float rim = std::cos(radians(std::max(lamp.spotAngle, 1.f) / 2));
        const Vec4 cone = Vec4(lamp.node().forward(), -rim) * (1.5f / (1 - rim));
        block.lamps[i] = {Vec4(lamp.node().position(), 1 / lamp.range),
                          Vec4(linear(lamp.color) * lamp.intensity, 0),
                          lamp.kind == Light::Kind::Spot ? cone : Vec4(0, 0, 0, 1)};
    }
}

bool View::lampsReach(const Bounds& box) const {
    return std::ranges::any_of(std::span(block.lamps).first(lampCount), [&](const ViewBlock::Lamp& lamp) {
        return box.distanceTo(lamp.place) * lamp.place.w < 1;
    });
}

float View::zoomOf(const Mat4& lens) {
    return std::max(std::abs(lens[1].y) * std::tan(radians(wideLens / 2)), 1.f);
}

void View::aimShadows(const Quality& quality, float zoom) {
    // A long lens shows things as large as a wide one does that many times nearer, so the shadows reach that
    // much further, in texels as large on the screen.
    const float radius = quality.shadowRadius * zoom, texel = 2 * radius / quality.shadowSize;
    const Mat4 toSunSpace = glm::mat4_cast(conjugate(lookRotation(-viewer.toSun)));
    Vec3 middle =
        toSunSpace * Vec4(viewer.position + viewer.rotation * axis::forward * radius * shadowLead, 1);
    // A low sun's view is long on the ground, so less height serves, and is sharper.
    const Vec3 reach(radius, viewer.toSun.y < 0.6f ? radius * 0.7f : radius,
                     std::max(shadowDepth, 2 * radius));
    // Moving by whole texels keeps the edges from crawling.
    const Vec3 step = 2.f * reach / static_cast<float>(quality.shadowSize);
    middle = round(middle / step) * step;

    sunViewer = viewer;
    sunViewer->forShadows = true;
    sunViewer->worldToClip = translate(scale(Mat4(1), 1.f / reach), -middle) * toSunSpace;
    block.worldToShadow = sunViewer->worldToClip;
    block.shadowShape = {texel, 1.f / quality.shadowSize, 0.02f / reach.z, 0};
}

DrawList gather(Game& game, const Viewer& viewer, LayerMask layers) {
    DrawList list(viewer);
    for (Renderer* renderer : onStage<Renderer>(game))
        if (layers.has(renderer->node().layer) && (renderer->castShadows || !viewer.forShadows)) {
            const std::size_t first = list.items.size();
            renderer->guard([&] { renderer->submit(list); });
            if (!renderer->receiveShadows)
                for (DrawItem& item : std::span(list.items).subspan(first)) item.receivesShadows = false;
        }
    list.sort();
    return list;
}

}  // namespace vesk
