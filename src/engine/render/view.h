#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace vesk {

class Atmosphere;
class Portrait;

/// What all shaders know of one camera's picture, laid out as the block `View` of `shaders/common.glsl`,
/// which explains the fields.
struct ViewBlock {
    static constexpr int mostLamps = 4;
    struct Lamp {
        Vec4 place, light, cone;
    };

    Mat4 worldToClip{1}, clipToDirection{1}, worldToShadow{1};
    Vec4 eye, toSun, sunLight, ambientMiddle, ambientSpan, horizon, zenith, skyTint, cloudColor, skyShape,
        shadowShape;
    std::array<Lamp, mostLamps> lamps;
};

/// How one camera's picture is lit and framed.
struct View {
    View(const Camera& camera, const Quality& quality);
    explicit View(const Portrait& portrait);

    Viewer viewer;
    std::optional<Viewer> sunViewer;  ///< when there are shadows
    ViewBlock block;
    int lampCount = 0;
    bool mirrored = false;  ///< so that fronts wind the other way

    bool lampsReach(const Bounds& box) const;

private:
    void takeAtmosphere(const Atmosphere& air);
    void takeLamps(Game& game, int most);
    /// How many times narrower than a wide lens this one is, and at least 1.
    static float zoomOf(const Mat4& lens);
    void aimShadows(const Quality& quality, float zoom);
};

/// What a viewer sees of the renderers on some layers, in the order to draw it.
DrawList gather(Game& game, const Viewer& viewer, LayerMask layers);

}  // namespace vesk
