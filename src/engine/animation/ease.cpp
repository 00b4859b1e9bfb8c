#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace vesk {
namespace {

float bounceIn(float t) {
    // Four parabolas, each a quarter as high as the next.
    const float x = (1 - t) * 2.75f;
    const auto arc = [&](float middle, float height) { return height - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

/// The "in" form of each family, in the order of `Ease`.
float easeIn(int family, float t) {
    switch (family) {
        case 0: return 1 - std::cos(t * pi / 2);
        case 1: return t * t;
        case 2: return t * t * t;
        case 3: return std::exp2(10 * t - 10);
        case 4: return t * t * (2.7f * t - 1.7f);
        case 5: return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * pi / 0.3f);
        default: return bounceIn(t);
    }
}

}  // namespace

float eased(Ease ease, float share) {
    if (ease == Ease::Linear || share <= 0 || share >= 1) return clamp01(share);
    const auto [family, form] = std::div(static_cast<int>(ease) - 1, 3);
    if (form == 0) return easeIn(family, share);
    if (form == 1) return 1 - easeIn(family, 1 - share);
    return share < 0.5f ? easeIn(family, 2 * share) / 2 : 1 - easeIn(family, 2 - 2 * share) / 2;
}

}  // namespace vesk
