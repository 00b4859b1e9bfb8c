// The ground: painted colours, a track with ruts or textured layers, a grain, and light from the ground map.
uniform mat4 model;
uniform vec4 uvTransform;  // x: how often the layers repeat in a metre
uniform float morph;       // how far the patch has turned into its parent's shape, the colour's red above it
uniform sampler2D detailMap0, detailMap1, detailMap2, detailMap3;

varying vec3 position;
varying vec4 uv;  // in the colours, and in the ground map
varying vec4 wall;  // on the outer wall: xyz the way that it faces, w metres below the rim; else 0
#ifdef SHADOWS
varying vec3 shadowPlace;
#endif

#ifdef VERTEX

// The maps' outer texels lie on the terrain's edges.
vec2 uvIn(sampler2D map) {
    vec2 size = vec2(textureSize(map, 0));
    return (inUv * (size - 1.0) + 0.5) / size;
}

void main() {
    position = inPosition + model[3].xyz + vec3(0.0, inColor.r * morph, 0.0);
    uv = vec4(uvIn(colorMap), uvIn(groundMap));
    wall = vec4(inNormal, inColor.b) * inColor.g;
    gl_Position = worldToClip * vec4(position, 1.0);
#ifdef SHADOWS
    shadowPlace = shadowPlaceOf(position, inNormal);
#endif
}

#else

// Lays the track over the ground's colour.
void wear(inout vec3 albedo, vec4 grain, float away) {
    vec4 track = textureLod(detailMap0, uv.xy, 0.0);
    float across = track.a + grain.a * 0.16 + grain.g * 0.1;
    float sharpness = 60.0 / (1.0 + away * 0.06);
    float worn = saturate((0.73 - across) * sharpness + 0.5);
    float rut = saturate((0.05 - abs(track.a + grain.g * 0.05 + grain.a * 0.04 - 0.17)) * sharpness + 0.5);
    albedo = mix(albedo, track.rgb * (1.0 - 0.15 * rut), worn);
}

float layerPattern(float away) {
    vec2 place = position.xz * uvTransform.x;
    vec4 low = textureLod(detailMap0, uv.xy, 0.0), high = textureLod(detailMap1, uv.xy, 0.0);
    float pattern = dot(low, texture(detailMap2, place)) + dot(high, texture(detailMap3, place));
    return mix(2.0 * pattern / max(dot(low + high, vec4(1.0)), 0.01), 1.0, saturate(away / 60.0 - 1.0));
}

// The outer wall is a cut through the ground: a band of its top colour, then earth, then rock in strata.
vec3 cutFace(vec3 top, float away) {
    vec3 facing = normalize(wall.xyz);
    float along = dot(position.xz, vec2(-facing.z, facing.x));
    vec4 grain = texture(noiseMap, vec2(along, position.y) * 0.07) - 0.5;
    float depth = wall.w + grain.r * 1.2;
    float stratum = abs(fract(position.y * 0.23 + grain.g * 0.4) - 0.5);
    // Strata finer than a pixel would shimmer, so they fade with distance.
    vec3 rock = vec3(0.47, 0.43, 0.38) * (1.0 + (stratum - 0.25) * 0.5 * saturate(1.0 - away / 600.0));
    vec3 earth = mix(vec3(0.30, 0.22, 0.15), rock, saturate((depth - 2.5) * 0.4));
    vec3 albedo = mix(top * 0.8, earth, saturate((depth - 0.5) * 3.0)) * (1.0 + grain.a * 0.25);
    float sun = 1.0;
#ifdef SHADOWS
    sun = sunShare(shadowPlace);
#endif
    return albedo * lighting(position, facing, saturate(dot(facing, toSun.xyz)) * sun);
}

void main() {
    vec3 sight = position - eye.xyz;
    float away = length(sight);
    vec3 shape = textureLod(groundMap, uv.zw, 0.0).rgb;
    vec2 lean = shape.rg * 2.0 - 1.0;
    vec3 facing = vec3(lean.x, sqrt(saturate(1.0 - dot(lean, lean))), lean.y);
#ifdef TEXTURED
    vec4 albedo = textureLod(colorMap, uv.xy, 0.0);
#else
    vec4 albedo = vec4(0.5, 0.5, 0.5, 1.0);
#endif

    if (wall.w > 0.0 || dot(wall.xyz, wall.xyz) > 0.25) {
        result = vec4(mix(cutFace(albedo.rgb, away), horizon.rgb, haze(position)), 1.0);
        return;
    }

#ifdef LAYERED
    vec4 grain = vec4(0.0);
    albedo.rgb *= layerPattern(away);
#else
    vec4 grain = texture(noiseMap, position.xz * 0.085 + position.y * vec2(0.06, 0.11)) - 0.5;
#endif
#ifdef TRACKED
    wear(albedo.rgb, grain, away);
#endif
    albedo.rgb *= 1.0 + grain.a * 0.2 + clamp(grain.b * 14.0, -1.0, 1.0) * 0.022;

    // On a cliff the painted colours are stretched, so crisp strata stand in for them.
    float stratum = abs(fract(position.y * 0.23 + grain.r * 0.3 + dot(lean, vec2(0.5))) - 0.5);
    albedo.rgb *= 1.0 + saturate(4.0 - facing.y * 5.5) * clamp((stratum - 0.2) * 2400.0 / (away + 30.0), -1.0, 1.0) * 0.06;

    float sun = shape.b;
#ifdef SHADOWS
    sun *= sunShare(shadowPlace);
#endif
    vec3 shaded = albedo.rgb * lighting(position, facing, saturate(dot(facing, toSun.xyz)) * sun);

    // Wet ground mirrors the sky where it is lowest, and most at a flat angle.
    float graze = 1.0 - saturate(-dot(sight, facing) / away);
    float puddle = saturate((0.45 - albedo.a + grain.g + grain.a * 0.25) * 9.0) * saturate((1.0 - albedo.a) * 3.0);
    shaded = mix(shaded, horizon.rgb, puddle * (0.03 + 0.22 * graze * graze * graze));
    result = vec4(mix(shaded, horizon.rgb, haze(position)), 1.0);
}

#endif
