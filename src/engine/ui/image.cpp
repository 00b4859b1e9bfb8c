#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace vesk {
namespace {

/// A fan from the box's middle, clockwise from the top, by eighths so that it meets the corners.
std::vector<Vec2> wedge(const Box2& box, float amount) {
    std::vector<Vec2> points{box.center()};
    for (int eighth = 0; eighth <= 8; ++eighth) {
        const float turn = std::min(static_cast<float>(eighth) / 8, amount);
        const Vec2 way{std::sin(turn * 2 * pi), std::cos(turn * 2 * pi)};
        points.push_back(box.center() + box.size() * 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
        if (turn == amount) break;
    }
    return points;
}

/// Where a part of a texture lies in the box that the whole of it fills.
Box2 placeOf(const Box2& box, const Box2& uv) {
    return {{lerp(box.min.x, box.max.x, uv.min.x), lerp(box.max.y, box.min.y, uv.max.y)},
            {lerp(box.min.x, box.max.x, uv.max.x), lerp(box.max.y, box.min.y, uv.min.y)}};
}

}  // namespace

Color Image::colorAt(Vec2 share) const {
    if (rightColor) return lerp(color, *rightColor, share.x);
    return bottomColor ? lerp(*bottomColor, color, share.y) : color;
}

Box2 Image::filledPart(Box2 box) const {
    const int along = fill == Fill::Vertical;
    box.max[along] = lerp(box.min[along], box.max[along], fillAmount);
    return box;
}

void Image::paint(Painter& painter, const Frame& frame) {
    if (fillAmount <= 0 || frame.box.empty() || (color.a <= 0 && !bottomColor && !rightColor)) return;
    if (sprite || texture) return paintPicture(painter, frame);
    painter.fill(frame, {filledPart(frame.box), radius, border, softness},
                 [&](Vec2 local) { return colorAt((local - frame.box.min) / frame.box.size()); });
}

void Image::paintPicture(Painter& painter, const Frame& frame) const {
    Box2 box = frame.box;
    if (sprite && keepAspect) {
        const Vec2 ratio = box.size() / Vec2(sprite->size());
        const Vec2 half = Vec2(sprite->size()) * std::min(ratio.x, ratio.y) * 0.5f;
        box = {box.center() - half, box.center() + half};
    }
    const glm::ivec2 pixels = clamp(round(box.size() * frame.restingScale), 1.f, 4096.f);
    if (sprite && frame.basis == glm::mat2(frame.restingScale)) {
        // At rest, a texel falls on each pixel.
        const Vec2 corner = round(frame.toScreen(box.min));
        box = {frame.toLocal(corner), frame.toLocal(corner + Vec2(pixels))};
    }
    const Asset<Texture> picture = sprite ? sprite->texture(pixels) : texture;
    if (fill == Fill::Radial && fillAmount < 1)
        return painter.picture(frame, wedge(box, fillAmount), box, picture, {{0, 0}, {1, 1}}, color);
    // Clear texels cost as dearly as the rest, and a sprite may show a little in a large square.
    const Box2 part = filledPart(box).overlap(placeOf(box, picture->keptOutline().within));
    if (part.empty()) return;
    const std::array outline{part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}};
    painter.picture(frame, outline, box, picture, {{0, 0}, {1, 1}}, color);
}

}  // namespace vesk
