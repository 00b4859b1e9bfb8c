// Meshes of every kind but terrain and water.
uniform mat4 model;
uniform vec4 color;
uniform vec4 uvTransform;
uniform vec4 emission;  // w: 1 when it adds to the picture
uniform vec4 finish;    // gloss, metal, 1 when solid, sway
uniform vec4 mud;       // how high it has crept, how thick it is all over, the mesh's foot, 1 / its height

#ifndef DEPTH_ONLY
varying vec3 position;
varying vec3 normal;
varying vec4 tint;
#endif
#ifdef TEXTURED
varying vec2 uv;
#endif
#ifdef SHADOWS
varying vec3 shadowPlace;
#endif
#ifdef MUDDY
varying vec3 mudPlace;  // where in the noise, and how high up the mesh
#endif
#ifdef VERTEX_LIT
varying vec4 light;  // what the colour is multiplied by, and how much is lost in the haze
#endif

#ifdef VERTEX

#ifdef INSTANCED
layout(location = 4) in mat3x4 copyRows;
layout(location = 7) in vec4 copyTint;
#endif

void main() {
#ifdef INSTANCED
    mat4x3 placed = transpose(copyRows);
    vec4 shade = color * inColor * copyTint;
#else
    mat4x3 placed = mat4x3(model);
    vec4 shade = color * inColor;
#endif
    vec3 world = placed * vec4(inPosition, 1.0);
#ifdef FOLIAGE
    vec2 phase = abs(fract(eye.w * vec2(0.21, 0.27) + placed[3].xz * 0.037) * 2.0 - 1.0);
    world.xz += (smoothstep(0.0, 1.0, phase) - 0.5) * (world.y - placed[3].y) * finish.w * 0.2;
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef TEXTURED
    uv = inUv * uvTransform.xy + uvTransform.zw;
#endif
#ifndef DEPTH_ONLY
    // Dividing by the squared scales keeps normals true on a stretched mesh.
    vec3 squares = vec3(dot(placed[0], placed[0]), dot(placed[1], placed[1]), dot(placed[2], placed[2]));
    position = world;
    normal = normalize(mat3(placed) * (inNormal / (squares + 1e-9)) + vec3(0.0, 1e-9, 0.0));
    tint = shade;
#endif
#ifdef SHADOWS
    shadowPlace = shadowPlaceOf(world, normal);
#endif
#ifdef VERTEX_LIT
    // Smoke faces the camera, and no lamp falls on it: its light is the same all over.
    light = vec4(lighting(world, normal, saturate(dot(normal, toSun.xyz))), haze(world));
#endif
#ifdef MUDDY
    mudPlace = vec3(inPosition.zy * vec2(0.2, 0.26) + inPosition.x * vec2(0.13, 0.11), (inPosition.y - mud.z) * mud.w);
#endif
}

#elif defined DEPTH_ONLY

void main() {
#ifdef CUTOUT
    if (texture(colorMap, uv).a < 0.5) discard;
#endif
}

#else

#ifdef MUDDY
// Lays mud over a colour, and gives how much of the surface is still bare.
float soil(inout vec4 albedo) {
    vec4 noise = texture(noiseMap, mudPlace.xy);
    float ragged = (noise.g - 0.5) * 0.6 + (noise.a - 0.5) * 0.9;
    float below = sqrt(mud.x) * 0.62 - 0.1 - mudPlace.z;  // the roof and the top of the doors stay mostly bare
    float crept = max(saturate((below + ragged) * 14.0), saturate(below * 1.5 + 0.45) * 0.55) * saturate(mud.x * 30.0);
    float cover = max(crept, saturate((mud.y - 0.6 + ragged * 0.8) * 3.0) * saturate(mud.y * 5.0) * 0.92);
    vec3 dirt = mix(vec3(0.47, 0.37, 0.26), vec3(0.27, 0.19, 0.13), saturate(below + mud.y * 0.5 + noise.b - 0.4));
    albedo = mix(albedo, vec4(dirt * (0.8 + 0.4 * noise.a), 1.0), cover);
    return 1.0 - cover;
}
#endif

// Adds the mirrored sky and land, and the sun's highlight.
vec4 glaze(vec4 shaded, vec3 albedo, vec3 facing, float sun, float bare) {
    float gloss = finish.x * bare, metal = finish.y * bare;
    vec3 sight = normalize(position - eye.xyz), bounced = reflect(sight, facing);
    vec3 land = sqrt(ambientMiddle.rgb - ambientSpan.rgb) * (0.8 + 0.4 * bounced.y);
    vec3 mirrored = mix(land, skyGradient(bounced.y), saturate(bounced.y * 12.0 + 0.5));
    float graze = 1.0 - abs(dot(sight, facing));
    float mirror = gloss * gloss * (0.1 + 0.6 * graze * graze * graze);
    float aim = dot(bounced, toSun.xyz);
    float glint = (highlight(aim, 6.0 + 220.0 * gloss * gloss) * 0.8 + highlight(aim, 7.0) * 0.16) * gloss * sun;
    vec3 body = mix(shaded.rgb, albedo * (mirrored * 0.9 + 0.2), metal * 0.8);
    // On glass, what is mirrored hides what is behind.
    float alpha = mix(shaded.a, 1.0, saturate(mirror + glint));
    return vec4((body * shaded.a * (1.0 - mirror) + mirrored * mirror + sunLight.rgb * glint) / max(alpha, 0.01), alpha);
}

void main() {
    vec4 albedo = tint;
#ifdef TEXTURED
    albedo *= texture(colorMap, uv);
#endif
#ifdef CUTOUT
    if (albedo.a < 0.5) discard;
#endif
    albedo.a = max(albedo.a, finish.z);
#ifdef VERTEX_LIT
    result = vec4(mix(albedo.rgb * light.rgb + emission.rgb, horizon.rgb * (1.0 - emission.w), light.a), albedo.a);
#else
    float bare = 1.0;
#ifdef MUDDY
    bare = soil(albedo);
#endif

    vec4 shaded = albedo;
#ifndef UNLIT
    vec3 facing = normalize(normal);
    float squarely = dot(facing, toSun.xyz), sun = 1.0;
#ifdef SHADOWS
    sun = sunShare(shadowPlace);
#endif
#ifdef FOLIAGE
    // Light gets through leaves.
    squarely = squarely * 0.7 + 0.3;
    sun = sun * 0.75 + 0.25;
#endif
    shaded.rgb *= lighting(position, facing, saturate(squarely) * sun);
#ifdef GLOSSY
    shaded = glaze(shaded, albedo.rgb, facing, sun * saturate(squarely * 6.0), bare);
#endif
#endif
    result = vec4(mix(shaded.rgb + emission.rgb, horizon.rgb * (1.0 - emission.w), haze(position)), shaded.a);
#endif
}

#endif
