// The ground: painted colours, a track with ruts or textured layers, a grain, and light from the ground map.
uniform mat4 model;
uniform vec4 uvTransform;  // x: how often the layers repeat in a metre
uniform float morph;       // how far the patch has turned into its parent's shape, the colour's red above it
uniform sampler2D detailMap0, detailMap1, detailMap2, detailMap3;

varying vec3 position;
varying vec4 uv;  // in the colours, and in the ground map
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
