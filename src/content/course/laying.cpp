/*
 * Turns a plan into a track: a curve through its corners whose points get heights, widths and
 * banking, each with a section on how the land beside it lies. Values are sampled by distance
 * along the route; those that should change gently are blurred, while bumps and jumps go in
 * unblurred and keep their shape. Stretches end at shares of the way from start to finish, so
 * these two must be set before the track is asked which stretch holds.
 */
#include "content/course/laying.h"

#include "content/landscape/relief.h"

namespace vesk {
namespace {

// Radius in metres at which a bend gets its stretch's full bank. A wider one gets part of it: at
// 70 metres, 35 / 70 = 0.5, so half.
constexpr float fullBankRadius = 35;
constexpr float rampLength = 7, landingLength = 4;  // of a jump, for each metre of its height

LaidTrack drawRoute(const CoursePlan& plan) {
    std::vector<Vec3> corners;
    for (const Vec2& corner : plan.route) corners.push_back(atHeight(corner, 0));
    const Vec3 first = corners.front(), last = corners.back();
    // An open route is drawn out straight past both end corners. This takes at least two corners,
    // which readPlan checks.
    if (!plan.loop) {
        const Vec3 before = first + normalized(first - corners[1]) * plan.runUp;
        corners.push_back(last + normalized(last - corners[corners.size() - 2]) * plan.runOff);
        corners.insert(corners.begin(), before);
    }
    LaidTrack track;
    track.route = Route::through(corners, plan.loop);
    track.sections.resize(track.route.points.size());
    const float length = track.route.length();
    track.start = plan.loop ? 0 : track.route.nearest(first, plan.runUp, 5);
    track.finish = plan.loop ? length : track.route.nearest(last, length - plan.runOff, 5);
    return track;
}

/// `valueAt(along)` for each point of the route, blurred over about `reach` metres either way.
std::vector<float> smoothed(const Route& route, float reach, const auto& valueAt) {
    const int count = static_cast<int>(route.points.size()), span = roundToInt(reach / route.spacing);
    std::vector<float> raw, result;
    for (int i = 0; i < count; ++i) raw.push_back(valueAt(static_cast<float>(i) * route.spacing));
    for (int i = 0; i < count; ++i) {
        float sum = 0, total = 0;
        for (int step = -span; step <= span; ++step) {
            // The weight is greatest in the middle and falls to 0 one step past the span.
            const float weight = ramp(static_cast<float>(span + 1), 0, static_cast<float>(std::abs(step)));
            // A loop wraps round, and the second modulo is for negative indices: at i = 0 of 100
            // points, a step of -3 gives 97. An open route repeats its end values instead.
            const int other = route.closed ? ((i + step) % count + count) % count : i + step;
            sum += weight * raw[std::clamp(other, 0, count - 1)];
            total += weight;
        }
        result.push_back(sum / total);
    }
    return result;
}

/// The sum of `shape(stretch, from, to)` over all stretches, each given as distances along the track.
float overStretches(const CoursePlan& plan, const LaidTrack& track, const auto& shape) {
    float sum = 0, from = track.start;
    for (const Stretch& stretch : plan.stretches) {
        sum += shape(stretch, from, track.along(stretch.to));
        from = track.along(stretch.to);
    }
    return sum;
}

float riseAt(const CoursePlan& plan, const LaidTrack& track, float along) {
    return overStretches(plan, track, [&](const Stretch& stretch, float from, float to) {
        // A rise stays once gained and adds to later ones: rises of 4 and then -1 leave the finish
        // 3 metres up. A dip is deepest at share 0.5 and gone at both ends, so neighbouring
        // stretches meet.
        const float share = inverseLerp(from, to, along);
        return stretch.rise * share - stretch.dip * ramp(0.5f, 0, std::abs(share - 0.5f));
    });
}

/// Bumps and jumps, which belong to the track alone and do not lift the land around.
float obstaclesAt(const CoursePlan& plan, const LaidTrack& track, float along) {
    return overStretches(plan, track, [&](const Stretch& stretch, float from, float to) {
        // A whole number of waves brings the height back to 0 at both ends: 40 metres at a
        // bumpLength of 9 give 4 waves of 10 metres.
        const float waves = std::max(1.f, std::round((to - from) / stretch.bumpLength));
        const float bumps = stretch.bumps * (1 - std::cos(2 * pi * waves * inverseLerp(from, to, along))) / 2;
        // A jump of 1.5 climbs over the last 12.5 metres of its stretch, steeper towards the lip,
        // and sinks to nothing by 7 metres past it.
        const float up = inverseLerp(to - rampLength * stretch.jump - 2, to, along);
        const float down = ramp(to + 1 + landingLength * stretch.jump, to, along);
        return bumps + stretch.jump * std::pow(up, 1.4f) * down;
    });
}

float detourAt(const CoursePlan& plan, const LaidTrack& track, float along) {
    // Stars within the track's width need no side path. One 8 metres to the side draws the path
    // fully over within 2 metres of it, fading to nothing 18 + 2.5 * 8 = 38 metres away.
    float detour = 0;
    for (const Station& star : plan.stars)
        if (std::abs(star.side) > track.route.at(track.along(star)).width / 2)
            detour +=
                star.side * ramp(18 + 2.5f * std::abs(star.side), 2, std::abs(along - track.along(star)));
    return detour;
}

}  // namespace

// The last stretch is left out of the search and is the answer when no other holds, so it also
// covers what lies beyond the finish. The plan needs at least one stretch, as readPlan provides,
// and must outlive the reference.
const Stretch& stretchAt(const CoursePlan& plan, const LaidTrack& track, float along) {
    const auto holds = [&](const Stretch& stretch) { return along < track.along(stretch.to); };
    return *std::find_if(plan.stretches.begin(), plan.stretches.end() - 1, holds);
}

LaidTrack layTrack(const CoursePlan& plan, const Noise& noise) {
    LaidTrack track = drawRoute(plan);
    Route& route = track.route;
    const Landscape& landscape = plan.landscape;
    const auto stretch = [&](float along) -> const Stretch& { return stretchAt(plan, track, along); };

    const auto rise = smoothed(route, 14, [&](float along) { return riseAt(plan, track, along); });
    const auto left = smoothed(route, 16, [&](float along) { return stretch(along).left; });
    const auto right = smoothed(route, 16, [&](float along) { return stretch(along).right; });
    const auto width = smoothed(
        route, 12, [&](float along) { return stretch(along).width.value_or(landscape.track.width); });
    const auto bank = smoothed(route, 16, [&](float along) {
        const float bend = std::clamp(route.curvature(along) * fullBankRadius, -1.f, 1.f);
        return stretch(along).tilt + stretch(along).bank * bend;
    });
    // The cars wait on level ground.
    const auto roll = smoothed(route, 20, [&](float along) {
        // With the start at 30, points before 40 take the roll at 40, and those past the finish
        // take the one there. The max keeps the bounds of clamp in order on a course shorter than
        // 10 metres.
        const float held =
            plan.loop ? along : std::clamp(along, track.start + 10, std::max(track.finish, track.start + 10));
        return Relief::roll(landscape, noise, onMap(route.at(held).position));
    });

    for (std::size_t i = 0; i < route.points.size(); ++i) {
        const float along = static_cast<float>(i) * route.spacing;
        route.points[i].position.y = roll[i] + rise[i] + obstaclesAt(plan, track, along);
        route.points[i].width = width[i];
        route.points[i].bank = bank[i];
        track.sections[i] = {stretch(along).ground.value_or(landscape.track.ground), rise[i], left[i],
                             right[i]};
    }
    // A loop of its own, because detourAt reads the widths at the stars, which may lie further
    // along than the point in hand.
    for (std::size_t i = 0; i < route.points.size(); ++i)
        track.sections[i].detour = detourAt(plan, track, static_cast<float>(i) * route.spacing);
    return track;
}

}  // namespace vesk
