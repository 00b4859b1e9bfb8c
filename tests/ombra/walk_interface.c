// Loads the module by name, as the game does, and calls every function of its interface from plain C.
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ombra/ombra.h"

// These structs cross the library boundary by value, so their layout is part of the interface:
// FirstPersonView is five doubles, 40 bytes, and an added field stops the build.
_Static_assert(sizeof(FirstPersonView) == 40 && sizeof(BBox) == 48 && sizeof(ZoneView) == 56, "views");
_Static_assert(sizeof(CollectorNode) == 88 && sizeof(MaterialDescription) == 64, "items");

#define CHECK(condition) check(condition, #condition)
// Takes the type from the header's prototype but the address from the loaded module, so the
// program needs no linking against the library, and a name it does not export ends the run in
// find().
#define CALL(function) ((__typeof__(&function))find(#function))

static void check(int holds, const char* what) {
    if (holds) return;
    fprintf(stderr, "failed: %s\n", what);
    exit(1);
}

static void* find(const char* name) {
    // Opening a loaded library again yields the same module, so its state carries over between
    // calls. RTLD_NOW makes unresolved functions fail here, not at a later call.
    void* module = dlopen("libombra.so", RTLD_NOW);
    check(module != NULL, "loading libombra.so");
    void* function = dlsym(module, name);
    check(function != NULL, name);
    return function;
}

static void visitNode(OmbraHandle item) {
    CollectorNode node = CALL(readNode)(item);
    CHECK(*node.Mesh && *node.Material && node.scaleZ > 0);
    // The strings of a node are the caller's to release, with plain free().
    free(node.Mesh);
    free(node.Material);
}

static void visitMesh(OmbraHandle mesh) {
    int vertSize, indicesSize;
    CALL(readMeshSizes)(mesh, &vertSize, &indicesSize);
    // Sizes count numbers, not vertices: 24 doubles are 3 vertices of 8, so the indices may run
    // from 0 to 2.
    CHECK(vertSize > 0 && vertSize % 8 == 0 && indicesSize > 0 && indicesSize % 3 == 0);
    double* vertices = malloc(vertSize * sizeof *vertices);
    int32_t* indices = malloc(indicesSize * sizeof *indices);
    CALL(readMesh)(mesh, vertices, indices);
    for (int i = 0; i < indicesSize; ++i) CHECK(indices[i] >= 0 && indices[i] < vertSize / 8);
    free(vertices);
    free(indices);
}

static void visitMaterial(OmbraHandle item) {
    MaterialDescription material = CALL(readMaterial)(item);
    CHECK(*material.MapKd && material.Kdr > 0);
    free(material.MapKd);
}

static void visitTexture(OmbraHandle texture) {
    const uint8_t* pixels;
    int width, height, type;
    CALL(readTexture)(texture, &pixels, &width, &height, &type);
    // Reads the very last byte, index 11 for 2 by 2 pixels of 3 bytes. The pixels are borrowed, so
    // nothing is freed.
    CHECK(type == 3 && pixels[width * height * type - 1] > 0);
}

static void visitTerrain(OmbraHandle terrain) {
    const int n = CALL(terrainGetResolution)(terrain);
    const BBox box = CALL(terrainGetBBox)(terrain);
    float* heights = malloc(n * n * sizeof *heights);
    CALL(readTerrain)(terrain, heights, 1);
    for (int i = 0; i < n * n; ++i) CHECK(heights[i] >= box.zmin && heights[i] <= box.zmax);
    free(heights);
    char* map = CALL(materialGetCustomMap)(CALL(terrainGetMaterial)(terrain), "distribution0");
    CHECK((*map != 0) == (CALL(terrainGetLayerCount)(terrain) > 0));
    free(map);
}

/// Visits every item, frees the collector, and says which channels held any, as bits.
static int walk(OmbraHandle collector) {
    // The channel number is the index, so the entries must keep the channels' order.
    void (*const visit[])(OmbraHandle) = {visitNode, visitMesh, visitMaterial, visitTexture, visitTerrain};
    int filled = 0;
    for (int type = 0; type < OMBRA_CHANNEL_COUNT; ++type) {
        const int count = CALL(collectorGetChannelSize)(collector, type);
        const char** names = malloc(count * sizeof *names);
        OmbraHandle* items = malloc(count * sizeof *items);
        CALL(collectorGetChannel)(collector, type, names, items);
        for (int i = 0; i < count; ++i) {
            CHECK(strlen(names[i]) > 0);
            visit[type](items[i]);
        }
        filled |= (count > 0) << type;
        // Frees the array alone; the names in it stay the library's.
        free(names);
        free(items);
    }
    CALL(freeCollector)(collector);
    return filled;
}

int main(void) {
    OmbraHandle demo = CALL(createDemoWorld)("");
    OmbraHandle scene = CALL(createCollector)(OMBRA_SCENE_PRESET);
    CALL(setWorldCache)(demo, "");
    CHECK(CALL(collectFirstPerson)(scene, demo, (FirstPersonView){0, 0, 100, 700, 600}));
    CALL(freeWorld)(demo);
    // 0x0f is nodes, meshes, materials and textures, without terrain. The world is already freed,
    // so collected items must outlive it.
    CHECK(walk(scene) == 0x0f);

    OmbraHandle test = CALL(createTestWorld)();
    OmbraHandle engine = CALL(createCollector)(OMBRA_ENGINE_PRESET);
    CHECK(CALL(collectZone)(engine, test, (ZoneView){{-10, -10, 0, 10, 10, 200}, 1}));
    // 0x1d is binary 11101: every channel but the meshes.
    CHECK(walk(engine) == 0x1d);
    CALL(freeWorld)(test);

    CHECK(!CALL(createWorldFromJson)("{") && !CALL(createWorldFromFile)("no such file"));
    return 0;
}
