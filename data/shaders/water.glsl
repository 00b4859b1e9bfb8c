// Ripples that mirror the sky, clear shallows, and foam at the shore.
uniform mat4 model;
uniform vec4 color;
uniform vec4 uvTransform;
uniform vec4 water;  // how much of it is seen, and 1 when the ground map holds its depths

varying vec3 position;
varying vec2 uv;

#ifdef VERTEX

void main() {
    position = (model * vec4(inPosition, 1.0)).xyz;
    uv = inUv;
    gl_Position = worldToClip * vec4(position, 1.0);
}

#else

void main() {
    // Tiling sizes the ripples and offset lets the water flow.
    vec2 place = position.xz * 0.045 * uvTransform.xy + uvTransform.zw;
    vec2 ripple = texture(noiseMap, place + eye.w * vec2(0.012, 0.007)).gb +
                  texture(noiseMap, place.yx * 1.7 - eye.w * vec2(0.016, 0.011)).gb - 1.0;
    float depth = mix(4.0, textureLod(groundMap, uv, 0.0).r * 5.0 - 1.0, water.y);

    vec3 facing = normalize(vec3(ripple.x, 3.6, ripple.y));
    vec3 sight = normalize(position - eye.xyz), bounced = reflect(sight, facing);
    float graze = 1.0 - abs(dot(sight, facing));
    graze *= graze;
    float mirror = 0.06 + 0.66 * graze * graze;

    vec3 light = lighting(position, facing, saturate(dot(facing, toSun.xyz)));
    float deep = depth / (abs(depth) + 0.7);
    vec3 body = color.rgb * mix(vec3(1.5, 1.55, 1.3), vec3(0.9), deep) * light;
    vec3 shaded = mix(body, skyGradient(abs(bounced.y) + 0.06), mirror);
    shaded += sunLight.rgb * highlight(dot(bounced, toSun.xyz), 260.0) * 0.8;

    float foam = saturate((0.1 + ripple.x * 0.3 - depth) * 14.0) * 0.55;
    float alpha = saturate(0.35 + deep * 0.72 + mirror * 0.4 + foam) * saturate(depth * 25.0);
    result = vec4(mix(mix(shaded, light, foam), horizon.rgb, haze(position)), alpha * color.a * water.x);
}

#endif
