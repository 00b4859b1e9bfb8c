#pragma once

#include "ombra/definition.h"
#include "ombra/items.h"

namespace vesk::ombra {

/// The built-in surface that a shader's file name mentions, or plain grey. No file is opened.
Surface namedSurface(const std::string& fragmentPath);

/// A square texture that repeats without a seam.
Texture paintSurface(const Surface& surface, int width, std::uint32_t seed);

}  // namespace vesk::ombra
