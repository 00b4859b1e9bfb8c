#pragma once

#include <optional>

#include "engine/core/codec.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vesk {

/// What a wheel can stand on, in the order of the terrain's layers and of the cars' table of grounds.
enum class Ground : std::uint8_t { asphalt, grass, sand, dirt, hardSand, hardSandDark };
inline constexpr int groundCount = 6;

/// A model that stands about in numbers: a file of `data/plants`, and where a landscape lets it grow.
struct Plant {
    struct Level {
        Asset<Mesh> mesh;
        float distance = 100;  ///< up to which it is drawn
        RECORD(Level, FIELDS(mesh, distance))
    };

    std::vector<Level> levels;
    std::optional<Shape> solid;
    std::vector<Vec2> shadow;   ///< balls that shade the ground, each a radius and a height
    float lean = 0;             ///< the share by which it follows the slope
    bool flatLit = false;       ///< lit like the ground it stands on, as suits thin blades
    bool castShadows = false;   ///< sharp ones, which cost every frame; `shadow` costs nothing
    Asset<Material> material;

    float spacing = 10;  ///< between neighbours in the thick of a clump
    float clump = 60;    ///< the size of clumps; plants of one size share theirs
    float cover = 0.3f;  ///< the share of the land that clumps take
    float strays = 0;    ///< how thickly it stands between clumps, from 0 to 1
    Vec2 fromTrack{4, 1000};
    Vec2 aboveWater{0.4f, 1000};
    float steepest = 33;
    std::vector<Ground> on;  ///< any ground when empty
    Vec2 scale{0.8f, 1.25f};
    std::vector<Color> tints{Color{}};  ///< each plant takes a blend of two

    RECORD(Plant, FIELDS(levels, solid, shadow, lean, flatLit, castShadows, material, spacing, clump, cover, strays, fromTrack,
                         aboveWater, steepest, on, scale, tints))
};

/// A kind of country: a file of `data/landscapes`.
struct Landscape {
    struct Form {
        float floor = 20;                 ///< the least height of a route that does not sink
        float roll = 6, rollSize = 120;   ///< the long waves that the route rides
        float hills = 30, hillSize = 150;
        float ridges = 0;                 ///< from 0, round hills, to 1, sharp crests
        Vec2 valley{15, 140};             ///< distances from the route over which the hills rise
        float rim = 30;                   ///< more height towards the map's edge
        float terraces = 0;               ///< the height of a bench
        float lumps = 1.5f, lumpSize = 22;
        float sunk = 0;  ///< how far the land lies below the track, which then runs on a causeway
        RECORD(Form, FIELDS(floor, roll, rollSize, hills, hillSize, ridges, valley, rim, terraces, lumps, lumpSize, sunk))
    };
    struct Waters {
        float level = 10;
        float shore = 0;  ///< open water this far to the right of the route, or to the left when negative
        Data node;        ///< its description
        RECORD(Waters, FIELDS(level, shore, node))
    };
    struct Shades {
        Color light, dark;
        Color worn;  ///< where wheels have been; for rock, its bands
        RECORD(Shades, FIELDS(light, dark, worn))
    };
    /// Another ground, lying in blotches or along the water.
    struct Patch {
        Ground ground = Ground::sand;
        float size = 40, cover = 0.2f;
        std::optional<float> upTo;  ///< only this far above the water
        RECORD(Patch, FIELDS(ground, size, cover, upTo))
    };
    struct Usual {
        Ground ground = Ground::hardSand;
        float width = 8;
        RECORD(Usual, FIELDS(ground, width))
    };

    float margin = 200;  ///< of land around the route
    Form relief;
    std::optional<Waters> water;
    Usual track;
    Ground ground = Ground::grass;
    std::vector<Patch> patches;
    std::map<Ground, Shades> colors;
    Shades rock;
    float rockFrom = 35;  ///< degrees of slope
    Vec2 sun{30, 120};    ///< its height above the horizon and its bearing, in degrees
    Color shade = Color::hex(0x8496AE);  ///< what a tree's shadow does to the ground's colour
    Data sky;             ///< the description of the node that holds the atmosphere, and a child called Sun
    std::map<std::string, Data> plants;

    RECORD(Landscape,
           FIELDS(margin, relief, water, track, ground, patches, colors, rock, rockFrom, sun, shade, sky, plants))

    float waterLevel() const { return water ? water->level : 0; }
};

/// A file of a folder by name, or a map that may start from one with `use` and `with`, as one plain map.
Data withBase(const Data& description, std::string_view folder, Resources& resources);

}  // namespace vesk
