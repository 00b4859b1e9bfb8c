#pragma once

#include "engine/render/texture.h"

namespace vesk {

/// A flat picture that is sharp at any size. In data it is an SVG file of `sprites/`, or `{texture: ...}`.
class Sprite {
public:
    explicit Sprite(Asset<Texture> texture);
    static Asset<Sprite> fromSvg(const Data& text);

    Vec2 size() const { return size_; }  ///< as it was drawn
    /// The picture at that size. The last few sizes are kept; one made from a texture always gives that.
    Asset<Texture> texture(glm::ivec2 pixels);

private:
    Vec2 size_;
    std::string svg_;
    std::vector<Asset<Texture>> kept_;  // the latest used last
    std::mutex mutex_;
};

Asset<Sprite> makeSprite(const Data& data, Resources& resources);

}  // namespace vesk
