#pragma once

#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace vesk {

/// The mesh of a model recipe, or of a single shape (see docs/models.md).
Mesh buildModel(const Data& recipe, Resources& resources);

/// Makes the files of `data/models` into meshes.
void defineModels(Resources& resources);

}  // namespace vesk
