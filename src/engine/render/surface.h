/*
 * Gives SDL surfaces an owner that frees them, and copies their pixels into textures.
 */
#pragma once

#include <SDL.h>

#include "engine/render/texture.h"

namespace vesk {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface ownSurface(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

inline Texture toTexture(const SDL_Surface& surface) {
    Texture texture({surface.w, surface.h});
    // Source rows may be padded out to `pitch`, while the texture's are packed tight.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, texture.pixels.data(), surface.w * sizeof(Pixel));
    return texture;
}

}  // namespace vesk
