/*
 * Shapes in a frame's units become triangles on the screen, appended to the overlay's batches.
 * fill joins outlines at several insets with bands and a fan, while picture makes a single
 * textured fan. Both pass their colours through shown and get their batch from triangles. Only the
 * latest batch is ever extended, so shapes stay in the order in which they were painted.
 */
#include "engine/ui/painter.h"

namespace vesk {
namespace {

using Loop = std::vector<OverlayVertex>;

Color shown(const Frame& frame, Color color) {
    // A highlight above 0 mixes towards white, one below towards black: 0.25 turns a channel of
    // 0.4 into 0.55, and -0.25 turns it into 0.3.
    const Vec3 lit = mix(color.rgb(), Vec3(frame.highlight > 0), std::abs(frame.highlight));
    return Color::from({lit, color.a * frame.alpha});
}

/// The shape's outline, moved inwards by `inset`.
Loop outline(const Frame& frame, const RoundedBox& shape, float inset, float opacity,
             const Painter::Shade& shade) {
    const Vec2 half = shape.box.size() * 0.5f;
    const float shortest = std::min(half.x, half.y);
    const float full = std::min(shape.radius, shortest);
    // A radius of 100 pixels gets 13 steps. The count ignores the inset, so all loops of one shape
    // have equally many points, which addBand relies on to pair them.
    const int steps =
        full > 0 ? std::clamp(roundToInt(std::sqrt(full * frame.pixelsPerUnit()) * 1.3f), 2, 24) : 0;
    // Stops at the middle so that the loop cannot turn inside out. A negative inset moves it
    // outwards instead.
    inset = std::min(inset, shortest);
    const float radius = steps ? std::max(full - inset, 0.f) : 0;
    Loop loop;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(step) / std::max(steps, 1)) * pi / 2;
            const Vec2 local = shape.box.center() + side * (half - inset - radius) +
                               radius * Vec2{std::cos(angle), std::sin(angle)};
            const Color color = shown(frame, shade(local));
            loop.push_back({frame.toScreen(local), {}, color.withAlpha(color.a * opacity)});
        }
    }
    return loop;
}

// The loop must be convex, as every triangle shares its first point.
void addFan(Loop& triangles, const Loop& loop) {
    for (std::size_t i = 2; i < loop.size(); ++i)
        triangles.insert(triangles.end(), {loop[0], loop[i - 1], loop[i]});
}

void addBand(Loop& triangles, const Loop& outer, const Loop& inner) {
    // Starting with the final point as the previous one closes the ring.
    for (std::size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++)
        triangles.insert(triangles.end(),
                         {outer[last], outer[i], inner[i], outer[last], inner[i], inner[last]});
}

}  // namespace

std::vector<OverlayVertex>& Painter::triangles(const Frame& frame, const Asset<Texture>& texture) {
    auto& batches = overlay_.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != frame.clip)
        batches.push_back({texture, frame.clip});
    return batches.back().triangles;
}

void Painter::fill(const Frame& frame, const RoundedBox& shape, const Shade& shade) {
    if (shape.box.empty() || frame.pixelsPerUnit() <= 0) return;
    // Edges fade over one pixel, which smooths them without multisampling.
    const float fade = std::max(shape.softness, 1 / frame.pixelsPerUnit()) / 2;
    // fade is half the edge's width: at 2 pixels per unit and no softness it is 0.25, so the edge
    // spans half a unit, or one pixel.
    const auto loop = [&](float inset, float opacity) {
        return outline(frame, shape, inset, opacity, shade);
    };
    Loop& out = triangles(frame, nullptr);
    const Loop solid = loop(fade, 1);
    addBand(out, loop(-fade, 0), solid);
    if (shape.border <= 0) return addFan(out, solid);
    // Never less than fade, or a thin border's inner loop would lie outside the solid one.
    const Loop inside = loop(std::max(shape.border - fade, fade), 1);
    addBand(out, solid, inside);
    addBand(out, inside, loop(shape.border + fade, 0));
}

void Painter::picture(const Frame& frame, std::span<const Vec2> outline, const Box2& box,
                      const Asset<Texture>& texture, const Box2& uv, Color color) {
    if (box.empty()) return;
    Loop loop;
    for (const Vec2& point : outline) {
        // Shares are taken from the box, not the outline, so a smaller outline crops the picture
        // instead of squeezing it.
        const Vec2 share = (point - box.min) / box.size();
        loop.push_back(
            {frame.toScreen(point), mix(uv.min, uv.max, Vec2{share.x, 1 - share.y}), shown(frame, color)});
    }
    addFan(triangles(frame, texture), loop);
}

void Painter::picture(const Frame& frame, const Box2& box, const Asset<Texture>& texture, const Box2& uv,
                      Color color) {
    const std::array corners{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
    picture(frame, corners, box, texture, uv, color);
}

}  // namespace vesk
