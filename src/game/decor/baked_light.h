#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vesk {

/// A scene's pictures of baked light and shade.
class Lightmaps final : public Component {
public:
    std::vector<Asset<Texture>> maps;

    COMPONENT(Lightmaps, FIELDS(maps))
};

/// Shades the untextured renderer beside it with a part of one of the scene's lightmaps.
class BakedLight final : public Component {
public:
    int lightmapIndex = 0;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    COMPONENT(BakedLight, FIELDS(lightmapIndex, lightmapScaleOffset))

private:
    void onStart() override;
};

/// Marks a prop whose baked light others may borrow.
class LightmapBase final : public Component {
public:
    int lightmapId = 0;

    COMPONENT(LightmapBase, FIELDS(lightmapId))
};

/// Borrows the baked light of the base with its number, renderer by renderer.
class LightmapTemplate final : public Component {
public:
    int lightmapID = 0;
    std::vector<Ref<Node>> targetRenderers;  ///< not read: the renderers are its children

    COMPONENT(LightmapTemplate, FIELDS(lightmapID, targetRenderers))

private:
    void onStart() override;
    void copyFrom(Node& base);
};

}  // namespace vesk
