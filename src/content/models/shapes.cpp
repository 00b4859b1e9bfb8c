/*
 * Builds each shape as points and faces, without colours or normals. Most shapes are described as
 * rings of points: lathe hands its rings straight to skin, while loft also adds the ends and works
 * out which way is out. Cylinder and torus are profiles for lathe; box, extrusion and tube go
 * through loft. The sphere alone starts from a fixed solid and is subdivided.
 */
#include "content/models/shapes.h"

#include <map>

#include "engine/core/random.h"

namespace vesk::shapes {
namespace {

/// Half a step round, so that four sides make a square that stands straight.
Vec2 onCircle(int step, int steps) {
    // With 4 steps the angles are 45, 135, 225 and 315 degrees. The radius reaches the corners, so
    // a four-sided cylinder of radius 1 is about 1.41 wide.
    const float angle = 2 * pi * (static_cast<float>(step) + 0.5f) / static_cast<float>(steps);
    return {std::sin(angle), std::cos(angle)};
}

/// Joins each ring to the next. Points that coincide become one, so that tips and seams shade smoothly.
Surface skin(const std::vector<Ring>& rings, std::vector<Surface::Face>& corners) {
    Surface surface;
    std::map<std::tuple<int, int, int>, int> known;
    for (const Ring& ring : rings) {
        corners.emplace_back();
        for (const Vec3& point : ring) {
            // Points are compared on a grid of 0.0001, across all rings and not just within one.
            // That is how a ring of radius 0 becomes a single tip.
            const glm::ivec3 cell = round(point * 1e4f);
            const auto [entry, fresh] = known.try_emplace({cell.x, cell.y, cell.z}, surface.points.size());
            if (fresh) surface.points.push_back(point);
            corners.back().push_back(entry->second);
        }
    }
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Surface::Face &lower = corners[i - 1], &upper = corners[i];
        for (std::size_t a = 0; a < lower.size(); ++a) {
            const std::size_t b = (a + 1) % lower.size();
            Surface::Face face{lower[a], lower[b], upper[b], upper[a]};
            // Merged points leave repeats in the quad. At a tip {0, 0, 5, 4} becomes the triangle
            // {0, 5, 4}; between two rings that coincide {4, 5, 5, 4} shrinks to {4, 5}, which is
            // no face and is dropped.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.front() == face.back()) face.pop_back();
            if (face.size() >= 3) surface.faces.push_back(face);
        }
    }
    return surface;
}

std::vector<Vec2> inset(const std::vector<Vec2>& outline, float margin) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += cross(Vec3(outline[i], 0), Vec3(outline[(i + 1) % count], 0)).z;
    const auto inward = [&](std::size_t i) {
        const Vec3 along = normalized(Vec3(outline[(i + 1) % count] - outline[i], 0));
        // This is the left-hand side of the edge, which lies inside only if the outline runs
        // anticlockwise. The area's sign turns it round for the other direction.
        return Vec2(-along.y, along.x) * sign(area);
    };
    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward((i + count - 1) % count), after = inward(i);
        // Moves the corner so that both edges shift by the margin. A right angle has dot 0 and
        // moves by margin along each normal; on a straight line dot is 1 and the two halves add up
        // to one margin. The floor of 0.3 keeps sharp corners from shooting far inwards.
        inner.push_back(outline[i] + (before + after) * margin / std::max(1 + dot(before, after), 0.3f));
    }
    return inner;
}

void subdivide(Surface& ball) {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // Sorting the pair lets the two faces at an edge find the same middle, whichever way each
        // runs along it. Otherwise the ball would come apart into separate faces.
        const auto [entry, fresh] = middles.try_emplace(std::minmax(a, b), ball.points.size());
        if (fresh) ball.points.push_back(normalize(ball.points[a] + ball.points[b]));
        return entry->second;
    };
    // The old faces are taken out first, since the loop adds new ones to the same list.
    for (const Surface::Face& face : std::exchange(ball.faces, {})) {
        const int a = middle(face[0], face[1]), b = middle(face[1], face[2]), c = middle(face[2], face[0]);
        ball.faces.insert(ball.faces.end(), {{face[0], a, c}, {face[1], b, a}, {face[2], c, b}, {a, b, c}});
    }
}

}  // namespace

Surface loft(const std::vector<Ring>& rings, bool capped) {
    std::vector<Surface::Face> corners;
    Surface surface = skin(rings, corners);
    // Both ends are added even for an open loft, because the volume's sign means something only
    // for a closed skin. They must stay the last two faces, as they are cut off again below.
    surface.faces.emplace_back(corners.front().rbegin(), corners.front().rend());
    surface.faces.push_back(corners.back());
    float volume = 0;
    for (const Surface::Face& face : surface.faces)
        volume += dot(surface.points[face[0]] - surface.points[0], surface.areaOf(face));
    if (volume < 0) surface.flip();
    if (!capped) surface.faces.resize(surface.faces.size() - 2);
    return surface;
}

Surface box(Vec3 size, float bevel, Vec2 taper) {
    const Vec3 half = size / 2.f;
    // Kept under half the smallest side, so that the inner outline does not shrink to nothing.
    const float b = std::min(bevel, std::min({half.x, half.y, half.z}) * 0.95f);
    const auto ring = [&](float y, float margin) {
        const Vec2 scale = glm::mix(Vec2(1), taper, inverseLerp(-half.y, half.y, y));
        const Vec2 inner = Vec2(half.x, half.z) - b, outer = inner + margin;
        Ring points;
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            // Each corner is two points, swapped at every other corner so that the ring keeps
            // going round one way. At margin 0 the two coincide and skin joins them. A box of 2
            // with bevel 0.1 goes from 0.9, 0.9 on the bottom to 0.9, 1 and 1, 0.9 just above.
            Vec2 first{inner.x, outer.y}, second{outer.x, inner.y};
            if (corner.x != corner.y) std::swap(first, second);
            for (const Vec2& p : {first * corner * scale, second * corner * scale}) points.push_back({p.x, y, p.y});
        }
        return points;
    };
    return loft({ring(-half.y, 0), ring(b - half.y, b), ring(half.y - b, b), ring(half.y, 0)});
}

Surface lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const Vec2 out = onCircle(i, sides) * point.x;
            rings.back().push_back({out.x, point.y, out.y});
        }
    }
    std::vector<Surface::Face> corners;
    return skin(rings, corners);
}

Surface cylinder(float radius, float topRadius, float height, int sides, float bevel) {
    const float top = height / 2;
    // The points at radius 0 close the ends. With no bevel, neighbouring points coincide, and skin
    // drops the faces between them.
    return lathe({{0, -top},
                  {radius - bevel, -top},
                  {radius, bevel - top},
                  {topRadius, top - bevel},
                  {std::max(topRadius - bevel, 0.f), top},
                  {0, top}},
                 sides);
}

Surface torus(float radius, float thickness, int sides, int ringSides) {
    std::vector<Vec2> profile;
    // Counting down makes the outer side rise, which lathe needs to face outwards. The modulo
    // repeats the first point at the end, so that skin closes the ring.
    for (int i = ringSides; i >= 0; --i)
        profile.push_back(Vec2(radius, 0) + onCircle(i % ringSides, ringSides) * thickness);
    return lathe(profile, sides);
}

Surface sphere(int detail) {
    Surface ball{{axis::up, -axis::up}, {}};
    for (int i = 0; i < 10; ++i) {
        const Vec2 out = onCircle(i, 10);
        // The ten points zigzag between an upper and a lower belt. With the two poles they make 12
        // points, and each step adds two of the 20 faces: one at a pole and one in the belt.
        ball.points.push_back(normalize(Vec3(out.x, i % 2 ? -0.5f : 0.5f, out.y)));
        const int a = 2 + i, b = 2 + (i + 1) % 10, c = 2 + (i + 2) % 10;
        if (i % 2)
            ball.faces.insert(ball.faces.end(), {{1, c, a}, {a, c, b}});
        else
            ball.faces.insert(ball.faces.end(), {{0, a, c}, {a, b, c}});
    }
    for (int i = 0; i < detail; ++i) subdivide(ball);
    return ball;
}

Surface extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    const auto ring = [&](float margin, float z) {
        Ring points;
        for (const Vec2& point : inset(outline, margin)) points.emplace_back(point, z);
        return points;
    };
    const float front = depth / 2;
    return loft({ring(bevel, -front), ring(0, bevel - front), ring(0, front - bevel), ring(bevel, front)});
}

Surface tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides) {
    const std::size_t last = path.size() - 1;
    const auto leg = [&](std::size_t i) { return normalized(path[i + 1] - path[i]); };
    // A first leg that runs nearly straight up needs another reference, as up would be almost
    // parallel to it.
    Quat frame = lookRotation(leg(0), std::abs(leg(0).y) > 0.95f ? axis::forward : axis::up);
    std::vector<Ring> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = leg(i ? i - 1 : 0), after = leg(std::min(i, last - 1));
        const Vec3 mitre = normalized(before + after);
        const float size = lerp(radius, endRadius, static_cast<float>(i) / static_cast<float>(last));
        rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = frame * Vec3(onCircle(side, sides) * size, 0);
            // Slides the point back along the leg until it lies in the plane that halves the bend,
            // so both legs keep their thickness. At a right angle, a point on the inner side at
            // distance r moves back by r. The floor of 0.3 limits the stretch at sharper bends.
            rings.back().push_back(path[i] + out - before * dot(out, mitre) / std::max(dot(before, mitre), 0.3f));
        }
        // Turned only after the ring is made, since the ring is laid out across the leg that
        // arrives. Carrying the frame on from bend to bend keeps the sides from twisting.
        frame = fromToRotation(before, after) * frame;
    }
    return loft(rings);
}

void roughen(Surface& surface, float share, int seed) {
    Random random(seed);
    // One factor for each shared point, so the faces around it stay joined.
    for (Vec3& point : surface.points) point *= 1 + random.range(-share, share);
}

}  // namespace vesk::shapes
