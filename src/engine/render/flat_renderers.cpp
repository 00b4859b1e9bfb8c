/*
 * Turns lines, sprites and text into quads, rebuilt for each list because they may depend on where
 * the viewer is. For flat pictures, submit clears the mesh and its materials, layOut of the
 * derived type refills both through addPicture, and the result goes to the list. The meshes are
 * members because the list's items point to them until they are drawn. Nothing here casts a
 * shadow.
 */
#include "engine/render/flat_renderers.h"

#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/render/instanced_renderer.h"

namespace vesk {
namespace {

constexpr float spritePixels = 256;  // along the longer side
constexpr int textPixels = 64;

}  // namespace

Asset<Material> LineRenderer::defaultMaterial() const { return resources().get<Material>("engine/flat"); }

void LineRenderer::submit(DrawList& list) {
    // Two points or more make `last` at least 1, which the division by it needs.
    if (list.viewer.forShadows || points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto at = [&](std::size_t i) { return worldSpace ? points[i] : node().toWorld(points[i]); };
    const auto edge = [&](std::size_t i, float side) {
        const float share = static_cast<float>(i) / last;
        // The direction at a point runs between its neighbours, so the segments meeting there
        // share one edge and leave no gap. At the ends the point itself stands in for the missing
        // neighbour.
        const Vec3 along = at(std::min(i + 1, last)) - at(i ? i - 1 : 0);
        const Vec3 toViewer = normalized(list.viewer.position - at(i));
        const Vec3 across = normalized(cross(along, toViewer)) * side;
        // The normal leans outwards at both edges, which shades the flat ribbon as if it were
        // round.
        return Vertex{at(i) + across * lerp(startWidth, endWidth, share) * 0.5f,
                      normalized(toViewer + across),
                      {share, 0.5f - side / 2},
                      lerp(startColor, endColor, share)};
    };
    ribbon_.clear();
    for (std::size_t i = 0; i < last; ++i)
        ribbon_.addQuad(edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1));
    list.add(ribbon_, Mat4(1), drawnMaterials());
}

Asset<Material> FlatRenderer::defaultMaterial() const { return resources().get<Material>("engine/flat"); }

void FlatRenderer::addPicture(const Asset<Texture>& texture, const Box2& box, const Box2& uv) {
    // A texture's index here is also its mesh part, so the two must grow together. Letters from
    // two font pages make two parts, each with its own copy of the material, which leaves the
    // original's texture alone.
    const std::size_t page = std::ranges::find(pages_, texture, &Material::texture) - pages_.begin();
    if (page == pages_.size())
        pages_.emplace_back(std::make_shared<Material>(*drawnMaterials().front()))->texture = texture;
    const auto corner = [&](float x, float y) {
        return Vertex{{mix(box.min, box.max, Vec2(x, y)), 0},
                      -axis::forward,
                      mix(uv.min, uv.max, Vec2(x, 1 - y)),
                      color};
    };
    quads_.addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), page);
}

void FlatRenderer::submit(DrawList& list) {
    if (list.viewer.forShadows) return;
    quads_.clear();
    pages_.clear();
    layOut();
    // Takes the viewer's rotation rather than the direction to the viewer, so all billboards lie
    // parallel to the picture.
    const Instance facing{node().position(), list.viewer.rotation, node().scale()};
    list.add(quads_, billboard ? facing.matrix() : node().matrix(), pages_);
}

void SpriteRenderer::layOut() {
    if (!sprite) return;
    // The exchange remembers the new sprite and yields the old one, so a texture is asked for only
    // when the sprite changes.
    if (std::exchange(prepared_, sprite) != sprite) {
        const Vec2 drawn = sprite->size();
        // A sprite of 2 by 1 gets 256 by 128 pixels.
        texture_ = sprite->texture(drawn * spritePixels / std::max(drawn.x, drawn.y));
        if (!texture_->isRenderTarget() && !texture_->mipmaps) {
            texture_->mipmaps = true;
            texture_->markChanged();
        }
    }
    addPicture(texture_, {-size / 2.f, size / 2.f}, {{0, 0}, {1, 1}});
}

void TextMesh::layOut() {
    constexpr float lineHeight = Fonts::ascent + Fonts::descent;
    // The added line break lets every search succeed. Without it `end` would be npos, `end + 1`
    // would wrap to 0 and the loop would start over.
    const std::u32string letters = decodeUtf8(text) + U'\n';
    // Centres the span from the top of the first line's capitals to the last baseline. A single
    // line starts half a capital's height below the node.
    float baseline = ((std::ranges::count(letters, U'\n') - 1) * lineHeight - Fonts::capHeight) / 2;
    for (std::size_t start = 0, end; start < letters.size(); start = end + 1, baseline -= lineHeight) {
        end = letters.find(U'\n', start);
        layOutLine(std::u32string_view(letters).substr(start, end - start), baseline * textPixels);
    }
}

void TextMesh::layOutLine(std::u32string_view line, float baseline) {
    Fonts& fonts = game().shared<Fonts>();
    float width = 0;
    for (const char32_t letter : line) width += fonts.glyph(face, textPixels, letter).advance;
    Vec2 pen(-width * static_cast<int>(align) / 2, baseline);
    const float scale = size / textPixels;
    for (const char32_t letter : line) {
        const Glyph glyph = fonts.glyph(face, textPixels, letter);
        // A letter without a picture, such as a space, still moves the pen.
        if (glyph.texture)
            addPicture(glyph.texture, {(pen + glyph.box.min) * scale, (pen + glyph.box.max) * scale},
                       glyph.uv);
        pen.x += glyph.advance;
    }
}

}  // namespace vesk
