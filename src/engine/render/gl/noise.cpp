/*
 * Builds a 256 by 256 picture by summing octaves of gradient noise into four channels that start
 * at 0.5. The octaves draw from one random sequence, so the picture depends on their order in the
 * table as well as on the seed.
 */
#include "engine/render/gl/noise.h"

#include "engine/core/random.h"

namespace vesk::gl {
namespace {

constexpr int side = 256;

/// Adds smooth bumps, `count` of them across, to one channel.
void addOctave(std::vector<Vec4>& field, int channel, int count, float height, Random& random) {
    std::vector<Vec2> slopes(count * count);
    for (Vec2& slope : slopes) slope = random.insideUnitCircle();
    // `count` must be a power of two up to 128: it then divides the side evenly, and the mask
    // below can wrap with it.
    const int cell = side / count;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 within = (Vec2(x % cell, y % cell) + 0.5f) / static_cast<float>(cell);
            const Vec2 eased = smoothstep(Vec2(0), Vec2(1), within);
            const auto corner = [&](int dx, int dy) {
                // The mask wraps the far corners round to the first ones, which hides the seam.
                // With 4 bumps, x = 255 is in cell 3, and its right corner is 4 & 3 = 0.
                return dot(slopes[((y / cell + dy) & (count - 1)) * count + ((x / cell + dx) & (count - 1))], within - Vec2(dx, dy));
            };
            field[y * side + x][channel] += height * lerp(lerp(corner(0, 0), corner(1, 0), eased.x), lerp(corner(0, 1), corner(1, 1), eased.x), eased.y);
        }
    }
}

}  // namespace

Texture makeNoise() {
    struct Octave {
        int channel, count;
        float height;
    };
    constexpr Octave octaves[] = {{0, 4, 0.7f},  {0, 8, 0.5f},  {0, 16, 0.25f}, {0, 32, 0.14f}, {0, 64, 0.06f},
                                  {1, 8, 0.7f},  {1, 32, 0.4f}, {2, 8, 0.7f},   {2, 32, 0.4f},
                                  {3, 8, 0.3f},  {3, 32, 0.4f}, {3, 64, 0.45f}, {3, 128, 0.45f}};
    Random random(7);
    std::vector field(side * side, Vec4(0.5f));
    for (const Octave& octave : octaves) addOctave(field, octave.channel, octave.count, octave.height, random);
    Texture noise({side, side});
    std::ranges::transform(field, noise.pixels.begin(), [](Vec4 value) { return toPixel(Color::from(value)); });
    return noise;
}

}  // namespace vesk::gl
