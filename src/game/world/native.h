#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/module.h"

namespace vesk {
class Game;
}

// The world generator's C interface, as the game sees it. Its axes have z up.
namespace vesk::Ombra {

using Handle = void*;

struct FirstPersonView {
    double X = 0, Y = 0, Z = 0;
    double eyeResolution = 0;  ///< pixels per radian
    double maxDistance = 0;    ///< metres
};

struct BBox {
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
};

struct ZoneView {
    BBox bbox;
    double resolution = 0;  ///< samples per metre
};

/// The records as they cross the interface. Their strings are the receiver's to free.
namespace native {

struct CollectorNode {
    char* Mesh;
    char* Material;
    double posX, posY, posZ;
    double scaleX, scaleY, scaleZ;
    double rotX, rotY, rotZ;  ///< degrees
};

struct MaterialDescription {
    char* MapKd;
    double Kdr, Kdg, Kdb;
    double Ksr, Ksg, Ksb;
    std::int32_t transparent;
};

}  // namespace native

static_assert(sizeof(FirstPersonView) == 40 && sizeof(BBox) == 48 && sizeof(ZoneView) == 56);
static_assert(sizeof(native::CollectorNode) == 88 && sizeof(native::MaterialDescription) == 64);

/// The functions of the module "ombra", found once. They may be called from any thread the module allows.
struct Native {
    explicit Native(const Module& module);

    Handle (*createDemoWorld)(const char* name);
    Handle (*createWorldFromFile)(const char* name);
    Handle (*createWorldFromJson)(const char* jsonStr);
    Handle (*createTestWorld)();
    void (*setWorldCache)(Handle world, const char* cacheLocation);
    void (*freeWorld)(Handle world);

    Handle (*createCollector)(int preset);
    void (*freeCollector)(Handle collector);
    int (*collectFirstPerson)(Handle collector, Handle world, FirstPersonView view);
    int (*collectZone)(Handle collector, Handle world, ZoneView view);
    int (*collectorGetChannelSize)(Handle collector, int type);
    void (*collectorGetChannel)(Handle collector, int type, const char** names, Handle* items);

    native::CollectorNode (*readNode)(Handle node);
    void (*readMeshSizes)(Handle mesh, int* vertSize, int* indicesSize);
    void (*readMesh)(Handle mesh, double* vertices, std::int32_t* indices);
    native::MaterialDescription (*readMaterial)(Handle material);
    char* (*materialGetCustomMap)(Handle material, const char* mapName);
    void (*readTexture)(Handle texture, const std::uint8_t** data, int* width, int* height, int* type);

    int (*terrainGetResolution)(Handle terrain);
    Handle (*terrainGetMaterial)(Handle terrain);
    int (*terrainGetLayerCount)(Handle terrain);
    BBox (*terrainGetBBox)(Handle terrain);
    void (*readTerrain)(Handle terrain, float* heights, int applyBbox);

    /// The module, loaded at the first use in a game. Throws when it cannot be loaded.
    static std::shared_ptr<const Native> of(Game& game);

private:
    Module module_;
};

/// Copies a string that the module handed over, and frees it.
std::string takeString(char* text);

}  // namespace vesk::Ombra
