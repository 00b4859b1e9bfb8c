#pragma once

#include "engine/render/portrait.h"
#include "engine/ui/image.h"

namespace vesk {

/// A picture of a template's meshes, as large as fits its box, on a clear background and tinted by its
/// colour. It is taken when first seen and then kept, so it costs no more than any image.
class ModelPicture final : public Graphic {
public:
    Asset<Template> model;  ///< may be changed at any time
    Studio studio;

    void paint(Painter& painter, const Frame& frame) override;

    DERIVED_COMPONENT(ModelPicture, Graphic, FIELDS(model, studio))
};

}  // namespace vesk
