#include "engine/render/gl/painter.h"

namespace vesk::gl {
namespace {

using Shader = Material::Shader;
using Blend = Material::Blend;

constexpr GLuint firstCopyInput = 4, copyInputs = 4;

/// Smoke covers many pixels many times over, so it takes only the sun and the sky.
bool isSmoke(const Material& material) {
    return material.seeThrough() && material.texture && !material.decal && material.shader == Shader::Lit;
}

/// Whether the lamps and the sun's shadows fall on it.
bool isLit(const Material& material) { return material.shader != Shader::Unlit && !isSmoke(material); }

unsigned featuresOf(const DrawItem& item, bool depthOnly) {
    const Material& material = *item.material;
    unsigned features = item.copies.empty() ? 0u : Instanced;
    if (material.shader == Shader::Foliage) features |= Foliage;
    if (material.texture && material.blend == Blend::Cutout) features |= Textured | Cutout;
    if (depthOnly) return features;
    if (material.texture) features |= Textured;
    if (!item.detailMaps.empty()) features |= item.detailMaps.size() == 1 ? Tracked : Layered;
    if (material.shader == Shader::Unlit) return features | Unlit;
    if (isSmoke(material)) return features | VertexLit;
    if (material.shader == Shader::Paint || material.gloss > 0 || material.metal > 0) features |= Glossy;
    if (material.shader == Shader::Paint || material.has("_CoverPower") || material.has("_lerp01"))
        features |= Muddy;
    return features;
}

void applyBlend(const Material& material, bool depthOnly) {
    const bool blends = material.seeThrough() && !depthOnly;
    enable(GL_BLEND, blends);
    glDepthMask(!blends);
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_POLYGON_OFFSET_FILL, material.decal || depthOnly);
    glPolygonOffset(depthOnly ? 1.2f : -2, depthOnly ? 1 : -8);
    enable(GL_CULL_FACE, !material.doubleSided);
}

const char* shaderOf(const DrawItem& item, bool depthOnly) {
    if (item.isTerrain) return "terrain";
    return item.material->shader == Shader::Water && !depthOnly ? "water" : "surface";
}

}  // namespace

unsigned Painter::lightingOf(const DrawItem& item, const View& view) const {
    if (!isLit(*item.material)) return 0;
    unsigned features = view.lampsReach(item.bounds) ? Lamps : 0u;
    if (view.sunViewer && item.receivesShadows &&
        Bounds{Vec3(-1), Vec3(1)}.overlaps(item.bounds.transformed(view.block.worldToShadow)))
        features |= quality_.softShadows ? Shadows | SoftShadows : Shadows;
    return features;
}

void Painter::paintItem(const DrawItem& item, unsigned lighting, bool mirrored) {
    const bool depthOnly = lighting & DepthOnly;
    Program& program = programs_.use(shaderOf(item, depthOnly), lighting | featuresOf(item, depthOnly));
    program.set("model", item.matrix);
    applyMaterial(program, item);
    applyBlend(*item.material, depthOnly);
    glFrontFace(mirrored == (determinant(glm::mat3(item.matrix)) < 0) ? GL_CW : GL_CCW);
    drawTriangles(item);
}

// Without a GPU the driver compiles a shader for each way of drawing when it is first drawn, 5 ms or more
// each, and things come into view, near lamps or out of the sun's shadow as the car goes on. So on a scene's
// first frame everything in it is drawn once in each lighting it may take, in a triangle with no area.
void Painter::warmUp(const View& view, LayerMask layers) {
    Viewer everywhere = view.viewer;
    everywhere.worldToClip = glm::scale(Mat4(1), Vec3(1e-5f));
    const unsigned shadows = view.sunViewer ? (quality_.softShadows ? Shadows | SoftShadows : Shadows) : 0u;
    const unsigned lamps = quality_.lamps > 0 ? Lamps : 0u;
    constexpr PlacedCopy nowhere{};
    for (const DrawItem& item : gather(game_, everywhere, layers).items) {
        const unsigned features = featuresOf(item, false);
        for (const unsigned lighting : {0u, shadows, lamps, shadows | lamps}) {
            if ((lighting && !isLit(*item.material)) ||
                programs_.has(shaderOf(item, false), lighting | features))
                continue;
            applyMaterial(programs_.use(shaderOf(item, false), lighting | features), item);
            applyBlend(*item.material, false);
            glBindVertexArray(stillLayout_);
            drawIndexed(item.copies.empty() ? std::span<const PlacedCopy>() : std::span(&nowhere, 1), 3,
                        nullptr);
        }
    }
    // A camera that comes later may paint the sky, which is here clipped away.
    std::array<GLint, 4> clip{};
    glGetIntegerv(GL_SCISSOR_BOX, clip.data());
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    paintSky();
    glScissor(clip[0], clip[1], clip[2], clip[3]);
    enable(GL_SCISSOR_TEST, clipped);
}

void Painter::paintLit(const DrawItem& item, const View& view) {
    const unsigned lighting = lightingOf(item, view);
    if (!(lighting & Lamps) || item.pieces.empty()) return paintItem(item, lighting, view.mirrored);
    // A lamp lights a few metres, and a far patch of ground is a hundred across: the rest is spared its cost.
    std::vector<bool> lit;
    lit.reserve(item.pieces.size());
    for (const MeshPiece& piece : item.pieces)
        lit.push_back(view.lampsReach(piece.bounds.transformed(item.matrix)));
    // A piece or two between lit ones cost less drawn with the lamps than in a draw of their own.
    constexpr std::size_t nearLit = 3;  // pieces from one lit to the next, at most, to draw those between lit
    for (std::size_t i = 0, lastLit = lit.size(); i < lit.size(); ++i) {
        if (!lit[i]) continue;
        if (lastLit < i && i - lastLit <= nearLit)
            std::fill(lit.begin() + static_cast<std::ptrdiff_t>(lastLit),
                      lit.begin() + static_cast<std::ptrdiff_t>(i), true);
        lastLit = i;
    }
    DrawItem run = item;
    for (std::size_t from = 0; from < lit.size();) {
        std::size_t to = from + 1;
        while (to < lit.size() && lit[to] == lit[from]) ++to;
        run.pieces = item.pieces.subspan(from, to - from);
        paintItem(run, lit[from] ? lighting : lighting & ~Lamps, view.mirrored);
        from = to;
    }
}

void Painter::applyMaterial(Program& program, const DrawItem& item) {
    const Material& material = *item.material;
    const bool paint = material.shader == Shader::Paint;
    const Bounds& box = item.mesh->keptBounds();
    program.set("color", material.color.rgba());
    program.set("uvTransform", Vec4(material.tiling, material.offset));
    if (item.isTerrain) program.set("morph", item.morph);
    program.set("emission", Vec4(material.emission.rgb(), material.blend == Blend::Additive));
    program.set("finish", Vec4(paint && material.gloss == 0 ? 0.85f : material.gloss, material.metal,
                               !material.seeThrough(), material.get("sway", 0.15f)));
    program.set("mud", Vec4(material.get("_CoverPower"), material.get("_lerp01"), box.min.y,
                            1 / std::max(box.size().y, 0.01f)));
    if (material.shader == Shader::Water)
        program.set("water", Vec4(material.get("_transp", 1), item.groundMap != nullptr, 0, 0));
    if (material.texture) uploads_.bind(*material.texture, Unit::Color);
    if (item.groundMap) uploads_.bind(*item.groundMap, Unit::Ground);
    for (int unit = static_cast<int>(Unit::FirstDetail); const Asset<Texture>& map : item.detailMaps)
        uploads_.bind(*map, static_cast<Unit>(unit++));
}

void Painter::drawTriangles(const DrawItem& item) {
    uploads_.bind(*item.mesh);
    std::size_t first = 0;
    for (std::size_t part = 0; part < item.part; ++part) first += item.mesh->parts[part].size();
    std::size_t drawn = item.mesh->parts[item.part].size();
    if (!item.pieces.empty()) {
        first += item.pieces.front().first;
        drawn = item.pieces.back().first + item.pieces.back().count - item.pieces.front().first;
    }
    const void* start = byteOffset(first * sizeof(std::uint32_t));
    const auto indices = static_cast<GLsizei>(drawn);
    count(indices / 3 * std::max<std::size_t>(item.copies.size(), 1));
    drawIndexed(item.copies, indices, start);
}

void Painter::drawIndexed(std::span<const PlacedCopy> copies, GLsizei indices, const void* start) {
    if (copies.empty()) return glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, start);

    glBindBuffer(GL_ARRAY_BUFFER, copies_);
    glBufferData(GL_ARRAY_BUFFER, copies.size_bytes(), copies.data(), GL_STREAM_DRAW);
    for (GLuint i = 0; i < copyInputs; ++i) {
        feed(firstCopyInput + i, 4, sizeof(PlacedCopy), i * sizeof(Vec4),
             i + 1 < copyInputs ? GL_FLOAT : GL_UNSIGNED_BYTE);
        glVertexAttribDivisor(firstCopyInput + i, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, start,
                            static_cast<GLsizei>(copies.size()));
    for (GLuint i = 0; i < copyInputs; ++i) glDisableVertexAttribArray(firstCopyInput + i);
}

}  // namespace vesk::gl
