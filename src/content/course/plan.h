#pragma once

#include "content/landscape/track.h"

namespace vesk {

enum class Sides { none, left, right, both };

/// A length of the route, from where the one before ends.
struct Stretch {
    float to = 1;                  ///< share of the way from start to finish
    std::optional<Ground> ground;  ///< this and the width: the landscape's usual ones when left out
    std::optional<float> width;
    float rise = 0;             ///< metres gained over the stretch, and kept
    float dip = 0;              ///< a hollow in its middle; below 0, a crest
    float bumps = 0;            ///< their height
    float bumpLength = 9;       ///< from one to the next
    float jump = 0;             ///< the height of a ramp at its end
    float bank = 0;             ///< degrees that its tight bends lean inwards
    float tilt = 0;             ///< degrees that it leans to the right throughout
    float left = 0, right = 0;  ///< how far the land beside it stands above the track, or lies below
    Sides fence = Sides::none;

    RECORD(Stretch,
           FIELDS(to, ground, width, rise, dip, bumps, bumpLength, jump, bank, tilt, left, right, fence))
};

/// A place by the route.
struct Station {
    float at = 0;     ///< share of the way from start to finish
    float ahead = 0;  ///< metres further on
    float side = 0;   ///< metres to the right
    float lift = 0;   ///< metres above the ground
    float turn = 0;   ///< degrees to the right of the route's heading

    RECORD(Station, FIELDS(at, ahead, side, lift, turn))
};

/// A template to stand by the route.
struct Feature {
    Station station;
    Data node;  ///< its description, short of the pose; nothing where it only shapes the land
    std::optional<Site> site;
    std::string group;        ///< the node that it goes into, with others of that group
    bool spansTrack = false;  ///< its template has the parameter `trackEdge`: half the width
};

/// A row of nodes along the whole course, such as the path of the intro's flight.
struct Line {
    Data use;  ///< the template that gets their names as its parameter `nodes`
    float spacing = 20, lift = 0;
    float side = 0;       ///< metres to the right
    float lead = 0;       ///< metres before the start at which it begins
    float beyond = 0;     ///< and after the finish at which it ends
    bool inside = false;  ///< the nodes are the template's children, in place of standing beside it

    RECORD(Line, FIELDS(use, spacing, lift, side, lead, beyond, inside))
};

/// What a level's recipe asks for, over the defaults of `settings/course.yaml`.
struct CoursePlan {
    int seed = 1;
    std::vector<Vec2> route;
    bool loop = false;
    float runUp = 0, runOff = 0;  ///< metres of track before the start and beyond the finish
    float cell = 1.5f;            ///< the most metres between two heights
    std::vector<Stretch> stretches;
    bool bare = false;                ///< land and features only, with nothing to play
    std::optional<float> roadVolume;  ///< how far beyond the track's edge it reaches
    std::map<std::string, Line> lines;
    std::map<std::string, Data> markers;  ///< each a plant
    Data level, star, road;               ///< templates

    RECORD(CoursePlan, FIELDS(seed, route, loop, runUp, runOff, cell, stretches, bare, roadVolume, lines,
                              markers, level, star, road))

    Landscape landscape;
    std::vector<Station> stars;
    std::vector<Feature> features;  ///< with the stars and the standard objects
    Data root;                      ///< the recipe's keys that any node may have
    Vec3 origin{0};                 ///< the root's position
    Data components;                ///< all its other keys, which go to the `level` node
};

CoursePlan readPlan(const Data& recipe, Resources& resources);

/// A track, with the distances on it at which the course starts and finishes.
struct LaidTrack : CarvedTrack {
    float start = 0, finish = 0;

    float along(float share) const { return glm::mix(start, finish, share); }
    float along(const Station& station) const { return along(station.at) + station.ahead; }
    Vec2 place(const Station& station) const { return onMap(route.beside(along(station), station.side)); }
};

}  // namespace vesk
