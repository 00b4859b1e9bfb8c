// The C interface of the world generator. Metres and degrees, right-handed, z up.
//
// A call that fails writes its reason to standard error and returns null, 0 or an empty record.
// Every `char*` returned, alone or in a record, is the caller's to `free`. Item handles, item names and
// pixels belong to their collector and last until its next collect, even when the world is freed first.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

typedef void* OmbraHandle;

enum { OMBRA_SCENE_PRESET = 1, OMBRA_ENGINE_PRESET = 2 };
enum { OMBRA_NODES, OMBRA_MESHES, OMBRA_MATERIALS, OMBRA_TEXTURES, OMBRA_TERRAINS, OMBRA_CHANNEL_COUNT };

typedef struct FirstPersonView {
    double X, Y, Z;
    double eyeResolution;  ///< pixels per radian
    double maxDistance;
} FirstPersonView;

typedef struct BBox {
    double xmin, ymin, zmin, xmax, ymax, zmax;
} BBox;

typedef struct ZoneView {
    BBox bbox;
    double resolution;  ///< samples per metre
} ZoneView;

typedef struct CollectorNode {
    char* Mesh;  ///< names a mesh, or with the engine preset a terrain
    char* Material;
    double posX, posY, posZ;
    double scaleX, scaleY, scaleZ;
    double rotX, rotY, rotZ;
} CollectorNode;

typedef struct MaterialDescription {
    char* MapKd;  ///< names a texture, or is ""
    double Kdr, Kdg, Kdb;
    double Ksr, Ksg, Ksb;
    int32_t transparent;
} MaterialDescription;

OmbraHandle createDemoWorld(const char* name);
OmbraHandle createWorldFromFile(const char* name);
OmbraHandle createWorldFromJson(const char* jsonStr);
OmbraHandle createTestWorld(void);
void setWorldCache(OmbraHandle world, const char* cacheLocation);
void freeWorld(OmbraHandle world);

OmbraHandle createCollector(int preset);
void freeCollector(OmbraHandle collector);
/// Both collects return 1, or 0 when they failed and left the collector as it was.
int collectFirstPerson(OmbraHandle collector, OmbraHandle world, FirstPersonView view);
int collectZone(OmbraHandle collector, OmbraHandle world, ZoneView view);
int collectorGetChannelSize(OmbraHandle collector, int type);
void collectorGetChannel(OmbraHandle collector, int type, const char** names, OmbraHandle* items);

CollectorNode readNode(OmbraHandle node);
void readMeshSizes(OmbraHandle mesh, int* vertSize, int* indicesSize);
/// A vertex is position, normal, u and v. Triangles run anticlockwise as seen from outside.
void readMesh(OmbraHandle mesh, double* vertices, int32_t* indices);
MaterialDescription readMaterial(OmbraHandle material);
/// Gives "" for a map that the material does not have.
char* materialGetCustomMap(OmbraHandle material, const char* mapName);
/// `type` is the bytes per pixel. The first row lies at v = 1.
void readTexture(OmbraHandle texture, const uint8_t** data, int* width, int* height, int* type);

int terrainGetResolution(OmbraHandle terrain);
OmbraHandle terrainGetMaterial(OmbraHandle terrain);
int terrainGetLayerCount(OmbraHandle terrain);
BBox terrainGetBBox(OmbraHandle terrain);
/// Fills `heights[y * n + x]` with values from 0 to 1, or with `applyBbox` from the box's zmin to its zmax.
void readTerrain(OmbraHandle terrain, float* heights, int applyBbox);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
