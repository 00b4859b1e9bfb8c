/*
 * Chooses the colour and pattern of a ground surface from a file name and paints them into a
 * texture. namedSurface supplies the parameters, and paintSurface combines two noise fields and a
 * sine wave into the light and warmth of each pixel.
 */
#include "ombra/surfaces.h"

#include "ombra/noise.h"

namespace vesk::ombra {

Surface namedSurface(const std::string& fragmentPath) {
    const Surface builtIn[] = {
        {"rock", {0.5f, 0.47f, 0.45f}, 0.2f, 5, 0.2f, 0},
        {"sand", {0.84f, 0.76f, 0.56f}, 0.06f, 8, 0, 0.04f},
        {"soil", {0.38f, 0.29f, 0.2f}, 0.22f, 10, 0.08f, 0},
        {"grass", {0.39f, 0.54f, 0.25f}, 0.13f, 12, 0, 0},
        {"snow", {0.93f, 0.95f, 0.98f}, 0.03f, 4, 0, 0.015f},
    };
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // path.
    const std::string file = fragmentPath.substr(fragmentPath.find_last_of("/\\") + 1);
    Surface found;
    // The last match in the table wins: "rock_snow" becomes snow.
    for (const Surface& surface : builtIn)
        if (file.find(surface.name) != std::string::npos) found = surface;
    found.name = fragmentPath;
    return found;
}

Texture paintSurface(const Surface& surface, int width, std::uint32_t seed) {
    constexpr double ripplesAcross = 12;
    Texture texture{width, width};
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The noise gets the grain as its period, so both edges of the texture meet.
            const glm::dvec2 uv = glm::dvec2(x, y) / double(width), point = uv * double(surface.grain);
            const float blotch = fractal(point, seed, 5, 0.75f, surface.grain);
            const float drift = fractal(point, seed + 8, 3, 0.5f, surface.grain);
            const float vein = 1 - glm::smoothstep(0.0f, 0.08f, std::abs(drift));
            // Twelve whole waves fit the height, and the drift that bends them repeats as well, so
            // ripples join across the edge.
            const float ripple = float(std::sin(glm::radians(360.0) * (uv.y * ripplesAcross + drift)));
            const float light =
                1 + surface.contrast * blotch - surface.cracks * vein + surface.ripples * ripple;
            const glm::vec3 warmth = 1.0f + glm::vec3(0.5f, 0.1f, -0.3f) * surface.contrast * drift;
            texture.append(surface.color * light * warmth);
        }
    }
    return texture;
}

}  // namespace vesk::ombra
