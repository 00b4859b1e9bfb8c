#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/world/native.h"

namespace vesk::Ombra {

/// Turns the generator's items into engine assets, from its z-up axes to the engine's y-up ones. Each makes
/// a new asset and touches nothing drawn, so it may run on any thread.
struct Assets {
    struct MaterialDescription {
        std::string MapKd;  ///< the texture's name, or ""
        double Kdr = 0, Kdg = 0, Kdb = 0;
        double Ksr = 0, Ksg = 0, Ksb = 0;
        bool transparent = false;
    };

    /// Fails on an index that names no vertex.
    static Asset<Mesh> GetMesh(const Native& native, Handle handle);
    static MaterialDescription ReadMaterial(const Native& native, Handle handle);
    /// Lit, in the diffuse colour; cut out where it is transparent. Its texture is the caller's to set.
    static Asset<Material> GetMaterial(const MaterialDescription& description);
    static std::string GetMaterialTexture(const Native& native, Handle handle);
    /// Fails on a kind of pixel other than 1, 3 or 4 bytes.
    static Asset<Texture> GetTexture(const Native& native, Handle handle);
};

}  // namespace vesk::Ombra
