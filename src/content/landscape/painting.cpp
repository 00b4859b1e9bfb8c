/*
 * Works out each texel of the ground by itself, from the relief, the noise and the daylight. A
 * `Painter` passes one `Texel` through nature, rock, track and sites in that order; a later layer
 * blends over what the earlier ones left and may take over the ground type. Only then is the
 * result shaded and packed into two pixels, one for the land's colour and one for the worn colour
 * with the distance across the track. Painting changes nothing in the painter, so `paintGround`
 * can fill its grid on several threads.
 */
#include "content/landscape/painting.h"

namespace vesk {
namespace {

constexpr float sidePathWidth = 5.4f;

/// A distance from the middle of a track, on the scale of `TerrainData::tracks`.
float across(float away, float width) {
    // With a width of 8, the middle gives 0, 2 m out gives 0.4, the edge 0.75 and 1 m beyond it 1.
    // Further out the value goes on past 1.
    const float beyondEdge = away - width / 2;
    const float byRuts = std::min(0.2f * away, 0.32f + 0.04f * away);
    return std::max(byRuts, std::min(0.75f + 0.25f * beyondEdge, 1.1f + 0.6f * beyondEdge));
}

Pixel packed(Vec3 color, float alpha) { return toPixel(Color::from({color, alpha})); }

class Painter {
public:
    Painter(const Land& land, const Daylight& light)
        : land_(land),
          landscape_(land.landscape),
          light_(light),
          rockFrom_(std::cos(radians(landscape_.rockFrom - 5))),
          rockTo_(std::cos(radians(landscape_.rockFrom + 5))) {
        // Grounds for which the landscape names no colours keep the default `Shades`.
        for (const auto& [ground, shades] : landscape_.colors) shades_[static_cast<int>(ground)] = shades;
    }

    Paint at(Vec2 place) const {
        Texel texel{place, land_.relief.height(place)};
        texel.mottle =
            clamp01(0.5f + 0.7f * land_.noise.layered(place, 23, 2) + 0.27f * land_.noise(place, 2.9f));
        paintNature(texel);
        paintRock(texel);
        // Taken after nature and rock, so that away from tracks and sites the worn colour equals
        // the land's own.
        texel.worn = texel.color;
        if (land_.relief.nearTrack(place)) paintTrack(texel);
        for (const Site& site : land_.track.sites)
            if (site.ground) paintSite(texel, site, *site.ground);

        const Vec2 light = light_.nearest(place);
        const float soaked = ramp(0.3f, -0.2f, texel.height - landscape_.waterLevel());
        const Vec3 shade =
            glm::mix(landscape_.shade.rgb(), Vec3{1}, light.x) * light.y * (1 - 0.25f * soaked);
        // Dirt is damp at any height, most where the mottle is dark: the alpha stored as `1 - wet`
        // runs from 0 at mottle 0 to 0.6 at mottle 1.
        const float wet = texel.ground == Ground::dirt ? 1 - 0.6f * texel.mottle : soaked;
        // Up to 0.5 across, both pixels carry the worn colour; the surroundings take over fully at
        // 0.68, a little inside the track's edge.
        const Vec3 color = glm::mix(texel.worn, texel.color, ramp(0.5f, 0.68f, texel.across));
        return {packed(color * shade, 1 - wet), packed(texel.worn * shade, texel.across), texel.ground};
    }

private:
    // An `across` of 1 stands for land that no track has touched, which `at` then leaves in its
    // natural colour.
    struct Texel {
        Vec2 place;
        float height = 0, mottle = 0, across = 1;
        Vec3 color{0}, worn{0};
        Ground ground = Ground::grass;
    };

    const Landscape::Shades& shades(Ground ground) const { return shades_[static_cast<int>(ground)]; }
    Vec3 colorOf(Ground ground, const Texel& texel) const {
        return glm::mix(shades(ground).dark.rgb(), shades(ground).light.rgb(), texel.mottle);
    }
    Vec3 wornColorOf(Ground ground, const Texel& texel) const {
        return shades(ground).worn.rgb() * (0.9f + 0.2f * texel.mottle);
    }

    void paintNature(Texel& texel) const {
        texel.ground = landscape_.ground;
        texel.color = colorOf(texel.ground, texel);
        for (const Landscape::Patch& patch : landscape_.patches) {
            const float share = land_.share(patch, texel.place, texel.height);
            texel.color = glm::mix(texel.color, colorOf(patch.ground, texel), share);
            // The same test as in `Land::naturalGround`, by which plants choose where to grow.
            // Change both together, or plants will stand on grounds that are painted as something
            // else.
            if (share > 0.5f) texel.ground = patch.ground;
        }
    }

    void paintRock(Texel& texel) const {
        // The steeper the slope, the smaller the upward part of its normal, so this ramp runs
        // downwards. With `rockFrom` at 35, rock begins at 30 degrees and is complete at 40,
        // before the mottle shifts the line a little.
        const float share =
            ramp(rockFrom_, rockTo_, land_.relief.normal(texel.place).y + 0.08f * (texel.mottle - 0.5f));
        if (share == 0) return;
        const Landscape::Shades& rock = landscape_.rock;
        const float band = land_.noise({texel.height + 1.5f * texel.mottle, 0}, 2.6f);
        const Vec3 face = glm::mix(rock.dark.rgb(), rock.light.rgb(), texel.mottle);
        texel.color = glm::mix(texel.color, glm::mix(face, rock.worn.rgb(), ramp(0, 0.6f, band)), share);
        if (share > 0.5f) texel.ground = Ground::hardSandDark;
    }

    void paintTrack(Texel& texel) const {
        const CarvedTrack::Spot spot = land_.relief.spot(texel.place);
        const CarvedTrack& track = land_.track;
        // One ground gives way to the next along a ragged line.
        const Ground ground = track.section(spot.along + 2.5f * land_.noise(texel.place, 2.3f)).ground;
        const bool paved = ground == Ground::asphalt;
        const float width = spot.point.width + (paved ? 0 : 1.1f * land_.noise(texel.place, 6.1f));
        const float wander = 0.3f * land_.noise({spot.along, 0}, 17);
        // Moves the ruts up to 0.3 m sideways: at 2 m to the side with a wander of 0.3, the lane
        // distance is 1.7.
        const float lane = std::abs(spot.side - wander) + spot.away - std::abs(spot.side);
        const float beyondEdge = spot.away - width / 2;

        const Vec3 worn = wornColorOf(ground, texel), trodden = wornColorOf(texel.ground, texel);
        // Paved track does not wander and is held at 0.45 or more, which is still under the 0.5
        // where `at` begins to blend in the surroundings.
        texel.across = paved ? std::max(across(spot.away, width), 0.45f) : across(lane, width);
        texel.worn = worn;
        texel.color = glm::mix(texel.color, worn, 0.3f * ramp(2.5f, 0, beyondEdge));
        if (beyondEdge < 0) texel.ground = ground;

        const float detour = track.section(spot.along).detour;
        // A detour of less than 1 m counts as none, and on the main track itself the side path
        // changes nothing.
        if (std::abs(detour) < 1 || beyondEdge < 0) return;
        texel.across = std::min(texel.across, across(std::abs(spot.side - detour), sidePathWidth));
        texel.worn = glm::mix(worn, glm::mix(trodden, texel.color, 0.4f), ramp(0, 1.5f, beyondEdge));
    }

    void paintSite(Texel& texel, const Site& site, Ground ground) const {
        const float outside = site.outside(texel.place);
        if (outside > 3) return;
        // Noise moves the border by up to 1.2 m and the blend adds 0.6 m, so a site's ground ends
        // within 1.8 m and the cut at 3 m leaves no visible step.
        const float share = ramp(0.6f, -0.6f, outside + 1.2f * land_.noise(texel.place, 3.1f));
        texel.color = glm::mix(texel.color, colorOf(ground, texel), share);
        texel.worn = glm::mix(texel.worn, wornColorOf(ground, texel), share);
        if (share > 0.5f) texel.ground = ground;
    }

    const Land& land_;
    const Landscape& landscape_;
    const Daylight& light_;
    float rockFrom_, rockTo_;  // upward parts of a normal
    std::array<Landscape::Shades, groundCount> shades_;
};

}  // namespace

Grid<Paint> paintGround(const Land& land, const Daylight& light) {
    const Painter painter(land, light);
    Grid<Paint> paint(land.area, light.count);
    paint.fill([&](Vec2 place) { return painter.at(place); });
    return paint;
}

}  // namespace vesk
