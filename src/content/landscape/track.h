#pragma once

#include <optional>

#include "content/landscape/grid.h"
#include "content/landscape/landscape.h"
#include "content/landscape/noise.h"
#include "engine/core/route.h"

namespace vesk {

/// A piece of land that something standing on it needs dug, levelled, painted or kept clear of plants.
struct Site {
    float length = 10, width = 10;  ///< along the route and across it
    std::optional<Ground> ground;
    bool level = false;    ///< flattened to the height of its middle
    float dip = 0;         ///< metres dug out; below 0 it makes a mound
    float edge = 4;        ///< over which it blends into the land around
    bool bridged = false;  ///< the route keeps its height across the dip

    RECORD(Site, FIELDS(length, width, ground, level, dip, edge, bridged))

    Vec2 center{0}, ahead{0, 1};

    float reach() const { return std::max(length, width) / 2 + edge + 2; }
    float outside(Vec2 place) const;  ///< metres beyond its rounded outline; negative within
    float depthAt(Vec2 place) const { return dip * ramp(edge / 2, -edge / 2, outside(place)); }
};

/// A route, and all that the land has to know about it.
struct CarvedTrack {
    /// What holds at one point of the route.
    struct Section {
        Ground ground = Ground::hardSand;
        float rise = 0;             ///< above the land's own roll
        float left = 0, right = 0;  ///< how far the land beside it stands above the track
        float detour = 0;           ///< how far to the right a side path runs
    };
    /// A place as the route sees it.
    struct Spot {
        float along = 0, side = 0;
        float away = 0;  ///< from the middle line, or from its end
        Route::Point point;

        float beyondEdge() const { return away - point.width / 2; }
    };

    Route route;
    std::vector<Section> sections;  ///< one for each of the route's points
    std::vector<Site> sites;

    Section section(float along) const;
    Spot spot(Vec2 place, float roughlyAlong) const;
    /// Metres to the nearest place where a car is meant to drive: the track, a side path or what lies between.
    float clearance(const Spot& spot) const;
};

}  // namespace vesk
