/*
 * Builds the grid of heights around a track and answers questions of height, slope and nearness.
 * The constructor's steps build on each other: `widest_` comes first, `survey` fills the coarse
 * grids, and `natural` and `carved` then read all of these to shape each height. Sites are dug one
 * after another into the finished grid. Landscape, noise and track are held by reference and must
 * outlive the `Relief`.
 */
#include "content/landscape/relief.h"

namespace vesk {
namespace {

constexpr float surveyCell = 4;
constexpr float verge = 1.2f;       // level ground beyond the track's edge
constexpr float widestBatter = 16;  // the slope from the verge up or down to the land

/// Turns slopes into benches and cliffs.
float terraced(float height, float step) {
    const float level = std::floor(height / step);
    // With a step of 10, a height of 13 sinks to 10.24 and one of 17 rises to 19.76, so nearly the
    // whole climb falls between them.
    return step * glm::mix(height / step, level + ramp(0.3f, 0.7f, height / step - level), 0.92f);
}

}  // namespace

float Relief::roll(const Landscape& landscape, const Noise& noise, Vec2 place) {
    const Landscape::Form& form = landscape.relief;
    return form.floor + form.roll * (1 + noise(place, form.rollSize)) / 2;
}

Relief::Relief(const Landscape& landscape, const Noise& noise, const CarvedTrack& track, const Box2& area, int count)
    : landscape_(landscape), noise_(noise), track_(track), heights_(area, count) {
    // Sections and route points are matched by index, so each section needs its point.
    for (std::size_t i = 0; i < track.sections.size(); ++i)
        widest_ = std::max(widest_, track.route.points[i].width / 2 + std::abs(track.sections[i].detour));
    survey(area);
    heights_.fill([&](Vec2 place) { return carved(place, natural(place)); });
    for (const Site& site : track.sites) dig(site);
    // Comes last, since carving and digging can both go lower.
    for (float& height : heights_.values) height = std::max(height, 0.2f);
}

// Each place hears from the whole route, most from its nearest part, so the land between two legs at
// different heights has no seam.
void Relief::survey(const Box2& area) {
    struct Post {
        Vec2 place, right;
        float along;
        CarvedTrack::Section section;
    };
    std::vector<Post> posts;
    for (float along = 0; along <= track_.route.length(); along += surveyCell)
        posts.push_back({onMap(track_.route.at(along).position), onMap(track_.route.right(along)), along,
                         track_.section(along)});

    const int count = static_cast<int>(area.size().x / surveyCell) + 1;
    broad_ = {area, count};
    nearestAlong_ = {area, count};
    broad_.fill([&](Vec2 place) {
        float least = INFINITY, total = 0;
        Vec3 sum{0};
        float along = 0;
        for (const Post& post : posts) {
            const Vec2 gap = place - post.place;
            const float squared = dot(gap, gap), side = dot(gap, post.right);
            if (squared < least) least = squared, along = post.along;
            // The weight falls with the sixth power of distance: a post 9 m away counts a
            // thousandth of one right here. The 9 keeps the weight finite on a post itself.
            const float near = 100 / (squared + 9), weight = near * near * near;
            sum += weight * Vec3{post.section.rise, side < 0 ? post.section.left : post.section.right, side};
            total += weight;
        }
        // Not blended like the rest, because the average of two legs' distances along the route
        // would name a spot on neither. Both grids share one area and count, so the index fits,
        // and each place writes only its own value.
        nearestAlong_.at(broad_.indexNear(place).x, broad_.indexNear(place).y) = along;
        return Vec4{std::sqrt(least), sum / total};
    });
}

float Relief::natural(Vec2 place) const {
    const Landscape::Form& form = landscape_.relief;
    const Vec4 broad = broad_.sample(place);
    const float away = broad.x, rise = broad.y, beside = broad.z, toRight = broad.w;
    const float ragged = away * (1 + 0.3f * noise_.layered(place, 47, 3));

    const float swell = noise_.layered(place, form.hillSize, 4);
    // With `ridges` at 1, crests form where the swell crosses 0: there the hill is 1, and at a
    // swell of 0.4 either way it is 0.32.
    const float hill = glm::mix(0.5f + 0.6f * swell, 1 - 1.7f * std::abs(swell), form.ridges);
    float raised = form.hills * hill * ramp(form.valley.x, form.valley.y, ragged);
    raised += form.rim * (0.6f + 0.6f * hill) * ramp(0.4f * landscape_.margin, landscape_.margin, away);
    // Land that falls away from a ridge road stays down for a while before the hills begin.
    if (beside < 0) raised *= glm::mix(1.f, ramp(60, 170, away), clamp01(-beside / 10));
    // A greater difference gets a longer slope: 20 m is spread over distances from 3 to 33 m from
    // the route.
    raised += beside * ramp(3, 9 + 1.2f * std::abs(beside), ragged);
    if (form.terraces > 0) raised = terraced(raised, form.terraces);

    // Lumps and sinking fade in between 2 and 16 m, which leaves the land along the route at its
    // own height.
    const float lumps = (form.lumps * noise_.layered(place, form.lumpSize, 3) - form.sunk) * ramp(2, 16, away);
    const float land = roll(landscape_, noise_, place) + rise + raised + lumps;
    if (!landscape_.water || landscape_.water->shore == 0) return land;
    const float shore = landscape_.water->shore;
    // Positive out at sea on either side: with a shore of -50, a place 80 m to the left gives 30
    // before the noise.
    const float seaward = toRight * sign(shore) + 16 * noise_.layered(place, 70, 3) - std::abs(shore);
    const float seabed = landscape_.water->level - 0.6f - 5 * ramp(0, 70, seaward);
    return glm::mix(land, seabed, ramp(-0.8f * std::abs(shore), 6, seaward));
}

float Relief::carved(Vec2 place, float height) const {
    // Out here the blend below would return `height` unchanged, so the search for a spot is
    // spared. `surveyCell` allows for the coarse distance.
    if (fromRoute(place) > widest_ + verge + widestBatter + surveyCell) return height;
    const CarvedTrack::Spot at = spot(place);
    const float reach = at.point.width / 2 + verge;
    const float bed = at.point.position.y - std::clamp(at.side, -reach, reach) * std::tan(radians(at.point.bank));
    // A difference of 5 m gets a batter 9 m wide; from about 11 m of difference the width stays at
    // its limit and the slope steepens instead.
    const float batter = std::min(3 + 1.2f * std::abs(height - bed), widestBatter);
    return glm::mix(bed, height, ramp(verge, verge + batter, track_.clearance(at)));
}

void Relief::dig(const Site& site) {
    // Read before the loop, which rewrites the heights that this samples.
    const float middle = height(site.center);
    heights_.around(site.center, site.reach(), [&](float& height, Vec2 place) {
        if (site.level) height = glm::mix(middle, height, ramp(0, site.edge, site.outside(place)));
        height -= site.depthAt(place);
    });
}

Vec3 Relief::normal(Vec2 place) const {
    const float step = heights_.cell;
    // Compares the neighbours one cell away on each side. On the map's edge `sample` clamps the
    // outer one, so the slope across the edge comes out at about half.
    return normalize(Vec3{height(place - Vec2{step, 0}) - height(place + Vec2{step, 0}), 2 * step,
                          height(place - Vec2{0, step}) - height(place + Vec2{0, step})});
}

float Relief::clearance(Vec2 place) const {
    return nearTrack(place) ? track_.clearance(spot(place)) : fromRoute(place) - 4;
}

}  // namespace vesk
