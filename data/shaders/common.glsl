// Stands before every shader. Colours are as shown; light is in their square, where it adds up.
precision highp float;
precision highp sampler2D;

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

struct Lamp {
    vec4 place;  // w: 1 / range
    vec4 light;
    vec4 cone;   // a plane in the space of directions, 0 at the rim
};

layout(std140) uniform View {
    mat4 worldToClip;
    mat4 clipToDirection;
    mat4 worldToShadow;
    vec4 eye;       // w: seconds
    vec4 toSun;
    vec4 sunLight;  // w: how many lamps there are
    vec4 ambientMiddle;
    vec4 ambientSpan;
    vec4 horizon;   // w: 1 / the square of the haze's distance
    vec4 zenith;
    vec4 skyTint;
    vec4 cloudColor;
    vec4 skyShape;     // the cosine and sine of its turn, the cloud cover, the sun's radius
    vec4 shadowShape;  // a texel in metres and in uv, the bias
    Lamp lamps[4];
};

uniform sampler2D colorMap;
uniform sampler2D groundMap;
uniform sampler2D noiseMap;
uniform highp sampler2DShadow shadowMap;

float saturate(float x) { return clamp(x, 0.0, 1.0); }

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;

// Lifted off the surface, so that this does not shade itself.
vec3 shadowPlaceOf(vec3 position, vec3 normal) {
    return (worldToShadow * vec4(position + normal * shadowShape.x * 1.2, 1.0)).xyz;
}

#else

layout(location = 0) out vec4 result;

float sunShare(vec3 place) {
    vec3 at = place * 0.5 + vec3(0.5, 0.5, 0.5 - shadowShape.z);
#ifdef SOFT_SHADOWS
    vec3 tap = vec3(0.9, 0.35, 0.0) * shadowShape.y, turned = vec3(-tap.y, tap.xz);
    float lit = 0.25 * (texture(shadowMap, at + tap) + texture(shadowMap, at - tap) +
                        texture(shadowMap, at + turned) + texture(shadowMap, at - turned));
#else
    float lit = texture(shadowMap, at);
#endif
    vec3 away = abs(place);
    return max(lit, saturate(max(max(away.x, away.y), away.z) * 5.0 - 4.0));
}

vec3 skyGradient(float height) {
    float low = 1.0 - saturate(height);
    low *= low;
    return mix(zenith.rgb, horizon.rgb, low * low);
}

// A cheap stand-in for pow(x, n) with a high n.
float highlight(float x, float n) {
    float lobe = saturate(1.0 - (1.0 - x) * n * 0.25);
    lobe *= lobe;
    return lobe * lobe;
}

#endif

// For both stages: most things are lit for each pixel, and smoke for each corner.

vec3 lampLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef LAMPS
    for (int i = 0; i < int(sunLight.w); ++i) {
        vec3 ray = (position - lamps[i].place.xyz) * lamps[i].place.w;
        float reach = length(ray) + 1e-4, fall = saturate(1.0 - reach);
        ray /= reach;
        float cone = saturate(dot(ray, lamps[i].cone.xyz) + lamps[i].cone.w);
        sum += lamps[i].light.rgb * (fall * fall * cone * saturate(0.3 - 0.7 * dot(ray, normal)) * 2.0);
    }
#endif
    return sum;
}

// What a matt surface's colour is multiplied by. `sun` is how squarely and freely the sun falls on it.
vec3 lighting(vec3 position, vec3 normal, float sun) {
    return sqrt(ambientMiddle.rgb + ambientSpan.rgb * normal.y + sunLight.rgb * sun + lampLight(position, normal));
}

// How much of something is lost in the haze.
float haze(vec3 position) {
    vec3 sight = position - eye.xyz;
    float thickness = dot(sight, sight) * horizon.w;
    return min(1.1 * thickness / (1.1 + thickness), 1.0);
}
