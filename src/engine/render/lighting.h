#pragma once

#include "engine/render/stage.h"

namespace vesk {

/// The sun or a lamp. It shines along its node's forward axis. Of the lamps, only the nearest few are drawn.
class Light final : public Staged<Light> {
public:
    enum class Kind { Sun, Point, Spot };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    float range = 10;      ///< metres
    float spotAngle = 60;  ///< degrees across the cone
    bool shadows = true;   ///< only the sun casts any

    COMPONENT(Light, FIELDS(kind, color, intensity, range, spotAngle, shadows))
};

/// The sky, the light that comes from it, and the haze. The newest live one counts.
class Atmosphere final : public Staged<Atmosphere> {
public:
    Color zenith = Color::hex(0x3F83D6);
    Color horizon = Color::hex(0xCFE2EE);        ///< also the haze
    Color ambientSky = Color::hex(0x93A8C8);     ///< the light on what faces up
    Color ambientGround = Color::hex(0x756E60);  ///< and on what faces down
    float hazeDistance = 500;                    ///< metres at which things are half hidden; 0 for no haze
    float clouds = 0.45f;                        ///< 0 to 1: how much of the sky they cover
    Color cloudColor;
    float sunDisc = 2;  ///< degrees across; 0 for none
    // These change the sky alone.
    float exposure = 1;
    Color tint;
    float rotation = 0;  ///< of the clouds, in degrees

    COMPONENT(Atmosphere, FIELDS(zenith, horizon, ambientSky, ambientGround, hazeDistance, clouds, cloudColor,
                                 sunDisc, exposure, tint, rotation))
};

}  // namespace vesk
