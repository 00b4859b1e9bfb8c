#pragma once

#include "ombra/items.h"

namespace vesk::ombra {

enum class Model { pine, broadleaf, rock };
constexpr int modelTints = 4;

/// A flat-shaded model, about 1 m tall, that takes its colours from the palette.
Mesh modelMesh(Model model, int tint);
/// A tree's outline in a few triangles.
Mesh distantTreeMesh(Model model, int tint);
Texture modelPalette();

}  // namespace vesk::ombra
