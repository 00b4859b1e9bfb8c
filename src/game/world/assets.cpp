/*
 * Copies meshes, materials and textures out of the generator's memory into engine assets that
 * stand on their own. Sizes, indices and pixel types are checked on the way, and a bad one throws,
 * so the caller gets a whole asset or none. A material carries its texture only as a name, for the
 * caller to look up.
 */
#include "game/world/assets.h"

#include <fmt/format.h>

namespace vesk::Ombra {
namespace {

constexpr int largestTexture = 16384;  // pixels along a side
constexpr int doublesPerVertex = 8;

}  // namespace

Asset<Mesh> Assets::GetMesh(const Native& native, Handle handle) {
    int vertSize = 0, indicesSize = 0;
    native.readMeshSizes(handle, &vertSize, &indicesSize);
    // This comes before the casts below, which would turn a negative size into a huge one. Sizes
    // of 0 pass and give a mesh with one empty part.
    if (vertSize < 0 || indicesSize < 0 || indicesSize % 3)
        throw std::runtime_error(fmt::format("a mesh of {} doubles and {} indices", vertSize, indicesSize));
    std::vector<double> vertices(static_cast<std::size_t>(vertSize));
    std::vector<std::int32_t> indices(static_cast<std::size_t>(indicesSize));
    native.readMesh(handle, vertices.data(), indices.data());

    auto mesh = std::make_shared<Mesh>();
    // vertSize counts doubles, not vertices: 24 of them make 3 vertices.
    const int count = vertSize / doublesPerVertex;
    mesh->vertices.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Eight doubles in a row are a position, a normal and a texture coordinate. Swapping the
        // second and third axes takes (1, 2, 3) to (1, 3, 2), and v is counted from the other end.
        const double* d = &vertices[static_cast<std::size_t>(k) * doublesPerVertex];
        mesh->vertices.push_back({.position = Vec3(d[0], d[2], d[1]),
                                  .normal = Vec3(d[3], d[5], d[4]),
                                  .uv = Vec2(d[6], 1 - d[7])});
    }
    // The axes' swap turns the winding over, and reversing the list turns it back.
    std::vector<std::uint32_t>& triangles = mesh->parts.emplace_back();
    triangles.reserve(indices.size());
    // Read from the back, the triangles 0 1 2 and 3 4 5 become 5 4 3 and 2 1 0.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        if (*index < 0 || *index >= count)
            throw std::runtime_error(fmt::format("a mesh index {} beyond its {} vertices", *index, count));
        triangles.push_back(static_cast<std::uint32_t>(*index));
    }
    return mesh;
}

Assets::MaterialDescription Assets::ReadMaterial(const Native& native, Handle handle) {
    const native::MaterialDescription read = native.readMaterial(handle);
    // takeString frees the record's string, so the record's own MapKd must not be used after this.
    return {takeString(read.MapKd), read.Kdr, read.Kdg, read.Kdb, read.Ksr, read.Ksg, read.Ksb,
            read.transparent != 0};
}

Asset<Material> Assets::GetMaterial(const MaterialDescription& description) {
    auto material = std::make_shared<Material>();
    material->shader = Material::Shader::Lit;
    material->color = {float(description.Kdr), float(description.Kdg), float(description.Kdb), 1};
    material->gloss = 0;
    if (description.transparent) material->blend = Material::Blend::Cutout;
    return material;
}

std::string Assets::GetMaterialTexture(const Native& native, Handle handle) {
    return ReadMaterial(native, handle).MapKd;
}

Asset<Texture> Assets::GetTexture(const Native& native, Handle handle) {
    const std::uint8_t* data = nullptr;
    int width = 0, height = 0, type = 0;
    native.readTexture(handle, &data, &width, &height, &type);
    // The type is also the number of bytes in a pixel, which the loop below uses as its stride.
    if (type != 1 && type != 3 && type != 4)
        throw std::runtime_error(fmt::format("Image type not supported: {}", type));
    // Checked before the pixels are allocated, so that a wild size throws here.
    if (!data || width < 1 || height < 1 || width > largestTexture || height > largestTexture)
        throw std::runtime_error(fmt::format("a texture of {} by {} pixels", width, height));

    auto texture = std::make_shared<Texture>(glm::ivec2(width, height));
    texture->mipmaps = false;
    for (std::size_t i = 0; i < texture->pixels.size(); ++i) {
        // Pixels lie without gaps between rows: with 3 bytes each, pixel 10 starts at byte 30.
        const std::uint8_t* pixel = data + i * static_cast<std::size_t>(type);
        // A single byte is a grey level and fills all three colours. Only the 4-byte kind brings
        // its own alpha.
        if (type == 1)
            texture->pixels[i] = Pixel(pixel[0], pixel[0], pixel[0], 255);
        else
            texture->pixels[i] = Pixel(pixel[0], pixel[1], pixel[2], type == 4 ? pixel[3] : 255);
    }
    return texture;
}

}  // namespace vesk::Ombra
