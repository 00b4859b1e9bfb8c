// Renders the desktop icon: the game's own orange pickup, as the garage pictures it, on a dark badge.
#include <SDL_image.h>

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/assembly.h"
#include "engine/render/portrait.h"
#include "engine/render/surface.h"
#include "engine/render/window/display.h"

namespace vesk {
namespace {

/// How much of the pixel at the centre of (x, y) lies within a square of rounded corners, from 0 to 1.
float badgeCover(int x, int y, int side) {
    const float radius = side * 0.22f, half = side * 0.5f;
    const Vec2 fromCentre = abs(Vec2(x + 0.5f, y + 0.5f) - half);
    const Vec2 beyondCorner = max(fromCentre - (half - radius), 0.f);
    return std::clamp(radius - glm::length(beyondCorner) + 0.5f, 0.f, 1.f);
}

/// The palette's night below, lit towards the top, with an amber line along the bottom as on the logo.
Texture paintBadge(int side) {
    Texture badge({side, side});
    const Vec3 night(0x10 / 255.f, 0x13 / 255.f, 0x18 / 255.f),
        raised(0x2C / 255.f, 0x32 / 255.f, 0x3B / 255.f);
    const Vec3 amber(1, 0xB0 / 255.f, 0x20 / 255.f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float down = (y + 0.5f) / side;
            const Vec3 colour = down > 0.86f && down < 0.9f ? amber : glm::mix(raised, night, down);
            badge.set(x, y, Color::from({colour, badgeCover(x, y, side)}));
        }
    }
    return badge;
}

/// Lays `top` over `bottom`, with `top`'s corner at `at`.
void layOver(Texture& bottom, const Texture& top, glm::ivec2 at) {
    for (int y = 0; y < top.size().y; ++y) {
        for (int x = 0; x < top.size().x; ++x) {
            const Vec4 over(top.at(x, y)), under(bottom.at(at.x + x, at.y + y));
            const float alpha = over.a / 255;
            const Vec3 colour = (Vec3(over) * alpha + Vec3(under) * (1 - alpha)) / 255.f;
            bottom.set(at.x + x, at.y + y, Color::from({colour, std::max(alpha, under.a / 255)}));
        }
    }
}

void savePng(Texture& picture, const std::filesystem::path& file) {
    const glm::ivec2 size = picture.size();
    const Surface surface = ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels.data(), size.x, size.y, 32, size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    using namespace vesk;
    std::filesystem::path out = "vesk.png";
    int side = 256;
    CLI::App command("Renders the game's icon.", "icon");
    command.add_option("--out", out, "The PNG to write")->capture_default_str();
    command.add_option("--size", side, "Its width and height in pixels")->check(CLI::Range(16, 1024));
    CLI11_PARSE(command, argc, argv);

    try {
        const auto game = assembleGame(defaultOptions());
        // Seen from the front and a little above, so the lamp bar and the grille face the desktop.
        const Studio studio{.yaw = 200, .pitch = 16, .fieldOfView = 20, .shadow = 0.6f};
        const int carSide = side * 15 / 16;
        const Portrait portrait(*game->resources.get<Template>("cars/looks/car7"), studio, {carSide, carSide},
                                game->resources);
        Texture icon = paintBadge(side);
        layOver(icon, game->shared<Display>().take(portrait), glm::ivec2((side - carSide) / 2, side / 40));
        savePng(icon, out);
    } catch (const std::exception& failure) {
        std::cerr << "icon: " << failure.what() << '\n';
        return 1;
    }
}
