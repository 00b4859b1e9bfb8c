#pragma once

#include "content/landscape/noise.h"
#include "content/landscape/track.h"

namespace vesk {

/// The shape of the land around a track: a valley that follows it, hills or sea beyond, and the track carved in.
class Relief {
public:
    /// The height that a route has where nothing raises it: the land's long, gentle roll.
    static float roll(const Landscape& landscape, const Noise& noise, Vec2 place);

    Relief(const Landscape& landscape, const Noise& noise, const CarvedTrack& track, const Box2& area, int count);

    const Grid<float>& heights() const { return heights_; }
    float height(Vec2 place) const { return heights_.sample(place); }
    Vec3 normal(Vec2 place) const;

    float fromRoute(Vec2 place) const { return broad_.sample(place).x; }  ///< to within a metre or two
    bool nearTrack(Vec2 place) const { return fromRoute(place) < widest_ + 7; }
    CarvedTrack::Spot spot(Vec2 place) const { return track_.spot(place, nearestAlong_.nearest(place)); }
    /// Exact near the track, rough further off.
    float clearance(Vec2 place) const;

private:
    void survey(const Box2& area);
    float natural(Vec2 place) const;
    float carved(Vec2 place, float height) const;
    void dig(const Site& site);

    const Landscape& landscape_;
    const Noise& noise_;
    const CarvedTrack& track_;
    Grid<Vec4> broad_;  // distance from the route; the track's rise; the land's beside it; distance to the right
    Grid<float> nearestAlong_, heights_;
    float widest_ = 0;  // the furthest that anything drivable lies from the middle line
};

}  // namespace vesk
