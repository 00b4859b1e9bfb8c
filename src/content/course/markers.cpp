/*
 * Places posts, arrow boards, fences and kerbs beside the track. Each kind walks both edges at its
 * plant's spacing with its own test of where it is wanted, and footing gives the spot on the
 * ground or refuses it. Posts and boards stand singly, while fences and kerbs go through join,
 * which reaches from one footing to the next.
 */
#include "content/course/markers.h"

#include "content/course/laying.h"

namespace vesk {
namespace {

constexpr float tightBend = 1 / 55.f;  // curvature from which a bend gets boards
constexpr float kerbedBend = 1 / 130.f;
// Metres before a board at which the track point lies that it is turned to.
constexpr float boardSeenFrom = 28;

class Marker {
public:
    Marker(const CoursePlan& plan, const LaidTrack& track, const Land& land)
        : plan_(plan), track_(track), land_(land) {}

    void posts(Stand& stand) const {
        along(stand, [&](float along, float side) {
            const auto foot = footing(along, side, stand.plant);
            if (foot && !fenced(along, side))
                stand.placements.push_back({*foot, angleAxis(track_.route.heading(along), axis::up)});
        });
    }

    /// The boards of bends that turn to one side stand on the other, and face the cars coming up.
    void boards(Stand& stand, float turn) const {
        along(stand, [&](float along, float side) {
            // Curvature is positive to the right, so its product with turn is positive for bends
            // of the wanted side. For turn -1, a left bend of radius 40 gives 1 / 40 and gets
            // boards on the right, while one of radius 60 stays below 1 / 55.
            if (side == turn || track_.route.curvature(along - 4) * turn < tightBend) return;
            if (const auto foot = footing(along, side, stand.plant))
                stand.placements.push_back(
                    {*foot, lookRotation(flat(*foot - track_.route.at(along - boardSeenFrom).position))});
        });
    }

    void fences(Stand& stand) const {
        join(stand, [&](float along, float side) { return fenced(along, side); });
    }

    void kerbs(Stand& stand) const {
        join(stand,
             [&](float along, float) { return std::abs(track_.route.curvature(along)) >= kerbedBend; });
    }

private:
    /// Lays pieces end to end wherever they are wanted.
    void join(Stand& stand, const auto& wanted) const {
        along(stand, [&](float along, float side) {
            if (!wanted(along, side)) return;
            // A piece needs a footing at both ends, or it is left out. Its length is scaled to the
            // gap: at a spacing of 4, footings 4.4 apart on the outside of a bend stretch it by
            // 1.1.
            const auto from = footing(along, side, stand.plant);
            const auto to = footing(along + stand.plant.spacing, side, stand.plant);
            if (from && to)
                stand.placements.push_back(
                    {*from, lookRotation(*to - *from), {1, 1, distance(*from, *to) / stand.plant.spacing}});
        });
    }

    void along(const Stand& stand, const auto& place) const {
        // An open track stops one spacing early, because join looks that far ahead. The spacing is
        // also the step of the loop, so it must be above 0.
        const float end = track_.route.length() - (track_.route.closed ? 0 : stand.plant.spacing);
        for (float along = 0; along < end; along += stand.plant.spacing)
            for (const float side : {-1.f, 1.f}) place(along, side);
    }

    bool fenced(float along, float side) const {
        const Sides fence = stretchAt(plan_, track_, along).fence;
        return fence == Sides::both || fence == (side < 0 ? Sides::left : Sides::right);
    }

    /// The ground beside the track, unless a side path, a site or a drop is in the way.
    std::optional<Vec3> footing(float along, float side, const Plant& plant) const {
        const Route::Point point = track_.route.at(along);
        const Vec2 place = onMap(track_.route.beside(along, side * (point.width / 2 + plant.fromTrack.x)));
        const float height = land_.relief.height(place);
        // A site with a ground of its own does not block; the others do wherever the place lies
        // inside them.
        const auto occupies = [&](const Site& site) { return !site.ground && site.outside(place) < 0; };
        // The place was set fromTrack.x off the edge here, so a clearance smaller by more than 0.6
        // means that another piece of track or a side path runs nearer. Ground more than 2.5
        // metres below the track counts as a drop.
        if (land_.relief.clearance(place) < plant.fromTrack.x - 0.6f || height < point.position.y - 2.5f ||
            std::ranges::any_of(track_.sites, occupies))
            return {};
        return atHeight(place, height);
    }

    // These are references, so a Marker must not outlive what it was made from.
    const CoursePlan& plan_;
    const LaidTrack& track_;
    const Land& land_;
};

}  // namespace

std::vector<Stand> markTrack(const CoursePlan& plan, const LaidTrack& track, const Land& land,
                             Resources& resources) {
    const Marker marker(plan, track, land);
    std::vector<Stand> stands;
    for (const auto& [name, description] : plan.markers) {
        // An empty description leaves that marker out.
        if (!description) continue;
        // The reference holds only until the next emplace_back, so each stand is filled within its
        // own round.
        Stand& stand = stands.emplace_back(Stand{name, readPlant(description, resources)});
        if (name == "posts")
            marker.posts(stand);
        else if (name == "leftArrows" || name == "rightArrows")
            marker.boards(stand, name == "leftArrows" ? -1 : 1);
        else if (name == "fences")
            marker.fences(stand);
        else if (name == "kerbs")
            marker.kerbs(stand);
        else
            description.fail("the markers are posts, leftArrows, rightArrows, fences and kerbs");
    }
    return stands;
}

}  // namespace vesk
