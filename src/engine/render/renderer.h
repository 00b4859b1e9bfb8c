#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/stage.h"

namespace vesk {

class DrawList;

/// Anything that cameras see.
class Renderer : public Staged<Renderer> {
public:
    /// One for each part of the mesh; the last serves any further parts. They are shared with other
    /// renderers, so change one only through `material`.
    std::vector<Asset<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    COMPONENT(Renderer, FIELDS(materials, castShadows, receiveShadows))

    /// This renderer's own copy of a slot's material, made at the first call. Throws beyond the last slot.
    const Asset<Material>& material(std::size_t slot = 0);

    /// Adds what the list's viewer would see. It must not change the course of the game.
    virtual void submit(DrawList& list) = 0;

protected:
    /// What it is drawn with when `materials` is empty.
    virtual Asset<Material> defaultMaterial() const;
    std::span<const Asset<Material>> drawnMaterials();

private:
    std::vector<Asset<Material>> own_;
};

/// A simpler mesh for far away.
struct DetailLevel {
    float from = 0;          ///< metres
    Asset<Mesh> mesh;        ///< with none, nothing is drawn from there on
    Asset<Mesh> shadowMesh;  ///< may stand in for `mesh` where the sun looks at it
    RECORD(DetailLevel, FIELDS(from, mesh, shadowMesh))
};

/// Draws a mesh at its node.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;                 ///< shared, like the materials
    std::vector<DetailLevel> levels;  ///< by rising distance
    Asset<Mesh> shadowMesh;           ///< may stand in for `mesh` where the sun looks at it

    DERIVED_COMPONENT(MeshRenderer, Renderer, FIELDS(mesh, levels, shadowMesh))

    /// This renderer's own copy of its mesh, made at the first call. Mark it changed after editing it.
    Mesh& ownMesh();
    Bounds bounds() const;  ///< in the world
    void submit(DrawList& list) override;

protected:
    /// 0 for `mesh`, and 1 onwards for the `levels`.
    std::size_t levelAt(float distance) const;
    const Mesh* meshOf(std::size_t level) const { return (level ? levels[level - 1].mesh : mesh).get(); }
    /// What the sun sees at a level: its own shadow mesh, or else its mesh.
    const Mesh* shadowOf(std::size_t level) const;

private:
    Asset<Mesh> ownMesh_;
};

}  // namespace vesk
