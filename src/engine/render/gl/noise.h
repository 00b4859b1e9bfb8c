#pragma once

#include "engine/render/texture.h"

namespace vesk::gl {

/// The shaders' seamless noise: clouds in red, two kinds of ripple in green and blue, and grain in alpha.
Texture makeNoise();

}  // namespace vesk::gl
