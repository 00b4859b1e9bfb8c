/*
 * Makes tweens that move, turn, scale or shake a node. Each reads where the node stands when it is
 * called, not at the first step, and hands tweenNode() a function that sets the node for a share
 * of the way. Paths and shakes run through a `Spline`, paths at an even pace and shakes with equal
 * time for each swing.
 */
#include "engine/animation/node_tweens.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace vesk {
namespace {

Ref<Tween> tweenNode(Component& owner, Ref<Node> node, Timing timing,
                     std::function<void(Node&, float)> apply) {
    // The node is looked up at every step, so the tween does nothing once it is gone. `apply` is
    // kept between steps, which lets shakes and paths hold state in it.
    return tween(owner, std::move(timing), [=](float share) {
        if (node) apply(*node, share);
    });
}

/// A curve through points. `place` counts points: 1.5 is halfway from the second to the third.
struct Spline {
    std::vector<Vec3> points;
    bool closed;

    // A closed curve has one span more, from the last point back to the first: four points give
    // four spans, or three if open.
    int spans() const { return static_cast<int>(points.size()) - !closed; }
    Vec3 point(int i) const {
        const int count = static_cast<int>(points.size());
        // at() asks for one point before its span and one after. A closed curve wraps round, so -1
        // is the last point; an open one repeats its end points.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    }
    Vec3 at(float place) const {
        const int i = static_cast<int>(place);
        return catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), place - static_cast<float>(i));
    }

    /// From the share of the whole length to the place.
    Curve evenPace() const {
        constexpr int samples = 16;  // a span
        // Each entry pairs the length so far, x, with the place, y. Lengths are summed over
        // straight pieces, 16 to a span, and then scaled so that the last x is 1.
        Curve pace{{{0, 0}}};
        for (int i = 1; i <= spans() * samples; ++i) {
            const Vec2 last = pace.points.back();
            const float place = static_cast<float>(i) / samples;
            pace.points.emplace_back(last.x + distance(at(last.y), at(place)), place);
        }
        // Keeps the division valid when all points coincide.
        const float length = std::max(pace.points.back().x, 1e-6f);
        for (Vec2& each : pace.points) each.x /= length;
        return pace;
    }
};

}  // namespace

Ref<Tween> moveTo(Component& owner, Node& node, Vec3 position, Timing timing) {
    // A jump of no height is a straight line in world space.
    return jumpTo(owner, node, position, 0, 1, std::move(timing));
}

Ref<Tween> moveLocalTo(Component& owner, Node& node, Vec3 position, Timing timing) {
    return tweenNode(owner, node, std::move(timing),
                     [=, from = node.localPosition()](Node& moved, float share) {
                         moved.setLocalPosition(mix(from, position, share));
                     });
}

Ref<Tween> rotateTo(Component& owner, Node& node, Quat rotation, Timing timing) {
    return tweenNode(owner, node, std::move(timing), [=, from = node.rotation()](Node& moved, float share) {
        moved.setRotation(glm::slerp(from, rotation, share));
    });
}

Ref<Tween> rotateBy(Component& owner, Node& node, Vec3 localAngles, Timing timing) {
    return tweenNode(owner, node, std::move(timing),
                     [=, from = node.localRotation()](Node& moved, float share) {
                         // Scales the angles instead of blending two rotations, so that 360
                         // degrees is a full turn; a slerp would see the same start and end and
                         // not move.
                         moved.setLocalRotation(from * fromEuler(localAngles * share));
                     });
}

Ref<Tween> scaleTo(Component& owner, Node& node, Vec3 scale, Timing timing) {
    return tweenNode(owner, node, std::move(timing), [=, from = node.localScale()](Node& moved, float share) {
        moved.setLocalScale(mix(from, scale, share));
    });
}

Ref<Tween> jumpTo(Component& owner, Node& node, Vec3 position, float height, int jumps, Timing timing) {
    return tweenNode(owner, node, std::move(timing), [=, from = node.position()](Node& moved, float share) {
        // The parabola peaks at `height` halfway through each hop and is 0 at both ends. With two
        // jumps, a share of 0.25 gives hop 0.5, the top of the first.
        const float hop = repeat(share * static_cast<float>(jumps), 1);
        moved.setPosition(mix(from, position, share) + axis::up * (4 * height * hop * (1 - hop)));
    });
}

Ref<Tween> spiral(Component& owner, Node& node, Spiral shape, Timing timing) {
    return tweenNode(
        owner, node, std::move(timing), [=, from = node.localPosition()](Node& moved, float share) {
            const float angle = 2 * pi * shape.turns * share;
            const Vec3 offset{shape.radius * std::cos(angle), shape.radius * std::sin(angle), shape.depth};
            // The share scales the whole offset, so radius and depth grow together from nothing
            // and the node ends at the full radius, not back on the axis.
            moved.setLocalPosition(from + lookRotation(shape.around) * offset * share);
        });
}

Ref<Tween> shakePosition(Component& owner, Node& node, Shake shake, Timing timing) {
    // A vibrato of 10 over half a second gives 5 swings.
    const int swings = std::max(static_cast<int>(static_cast<float>(shake.vibrato) * timing.seconds), 2);
    const auto stray = [&] { return owner.random().range(-shake.randomness, shake.randomness); };
    std::vector<Vec3> offsets{{}};
    // Each swing goes roughly opposite the one before. With fading, 5 swings have strengths 1,
    // 0.8, 0.6, 0.4 and 0.2.
    for (float angle = stray(); std::ssize(offsets) <= swings; angle += 180 + stray()) {
        const float left =
            shake.fadeOut ? 1 - static_cast<float>(offsets.size() - 1) / static_cast<float>(swings) : 1;
        offsets.push_back(fromEuler({0, stray(), angle}) * axis::right * shake.strength * left);
    }
    // The curve begins and ends at no offset, so a finished shake leaves the node where it would
    // have been without it.
    offsets.emplace_back();
    // Replaces the caller's ease, which would crowd the swings together at one end.
    timing.ease = Ease::Linear;
    // Only the change is applied, so that shakes add up and whatever else moves the node goes on.
    const Spline swing{offsets, false};
    return tweenNode(
        owner, node, std::move(timing), [swing, applied = Vec3{}](Node& moved, float share) mutable {
            const Vec3 offset = swing.at(share * static_cast<float>(swing.spans()));
            moved.setLocalPosition(moved.localPosition() + offset - std::exchange(applied, offset));
        });
}

Ref<Tween> followPath(Component& owner, Node& node, Path path, Timing timing) {
    Spline spline{path.waypoints, path.closed};
    // 1 if the node's own position has to be put before the waypoints, which is so unless it is
    // within 1 mm of the first. It also shifts spline indices against waypoint indices.
    const int lead = spline.points.empty() || distance(spline.points.front(), node.position()) > 1e-3f;
    if (lead) spline.points.insert(spline.points.begin(), node.position());
    return tweenNode(owner, node, std::move(timing),
                     [=, pace = spline.evenPace(), reached = lead - 1](Node& moved, float share) mutable {
                         const float place = pace.evaluate(share);
                         moved.setPosition(spline.at(place));
                         if (path.lookAhead) {
                             // Looks at least a thousandth of the path ahead, as a target at the
                             // node itself would give no direction.
                             const float ahead = share + std::max(*path.lookAhead, 1e-3f);
                             moved.lookAt(spline.at(pace.evaluate(path.closed ? repeat(ahead, 1) : ahead)));
                         }
                         // A closed path ends at a place equal to the number of points, which is
                         // no index of its own, so it counts as the last point.
                         const int point =
                             std::min(static_cast<int>(place), static_cast<int>(spline.points.size()) - 1);
                         if (point < reached) reached = lead - 1;  // another lap
                         // A long step may pass several points, and each is reported in order:
                         // with a lead, going from 0 to 2 reports waypoints 0 and 1.
                         while (reached < point)
                             if (++reached; path.onWaypoint) path.onWaypoint(reached - lead);
                     });
}

}  // namespace vesk
