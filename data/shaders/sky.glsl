// One triangle behind everything: the gradient, the sun and a layer of clouds.
varying vec3 direction;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    direction = mat3(clipToDirection) * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

void main() {
    vec3 sight = normalize(direction);
    float aim = dot(sight, toSun.xyz), risen = saturate(sight.y * 9.0);
    vec3 sunColor = sqrt(sunLight.rgb);
    vec3 sky = skyGradient(sight.y);
    sky += (1.0 - sky) * sunColor * (highlight(aim, 7.0) * 0.35 + highlight(aim, 120.0) * 0.5) * risen;
    sky += sunColor * saturate((skyShape.w - distance(sight, toSun.xyz)) * 400.0) * risen;

    // The second look is nearer the zenith: where that is clear, this is a cloud's bright top.
    vec2 overhead = mat2(skyShape.xy, -skyShape.y, skyShape.x) * sight.xz / (abs(sight.y) + 0.22) * 0.2;
    vec2 drift = eye.w * vec2(0.0011, 0.0003);
    float edge = 0.86 - 0.62 * skyShape.z;
    float density = textureLod(noiseMap, overhead + drift, 0.0).r - edge;
    float above = textureLod(noiseMap, overhead * 0.965 + drift, 0.0).r - edge;
    vec3 cloud = mix(cloudColor.rgb, mix(cloudColor.rgb * horizon.rgb, zenith.rgb, 0.2), saturate(above * 5.0 + 0.1) * 0.85);
    sky = mix(sky, cloud, smoothstep(0.0, 0.05, density) * saturate(sight.y * 7.0 - 0.15) * 0.94);
    result = vec4(sky * skyTint.rgb, 1.0);
}

#endif
