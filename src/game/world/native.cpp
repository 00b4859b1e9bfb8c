/*
 * Finds the generator's C functions by name and keeps them as typed pointers in one table per
 * game. Users share ownership of that table, which also holds the module the pointers lead into.
 */
#include "game/world/native.h"

#include <cstdlib>

#include "engine/scene/game.h"

namespace vesk::Ombra {
namespace {

constexpr const char* moduleName = "ombra";

/// Holds the module for a game, so that it is loaded once.
struct Loaded {
    std::shared_ptr<const Native> native = std::make_shared<Native>(Module(moduleName));
};

}  // namespace

// One spelling serves as both the member and the symbol looked up, so a member must be named
// exactly like its function. The type comes from the member's declaration.
#define VESK_FIND(function) function(module.find<std::remove_pointer_t<decltype(function)>>(#function))

Native::Native(const Module& module)
    : VESK_FIND(createDemoWorld),
      VESK_FIND(createWorldFromFile),
      VESK_FIND(createWorldFromJson),
      VESK_FIND(createTestWorld),
      VESK_FIND(setWorldCache),
      VESK_FIND(freeWorld),
      VESK_FIND(createCollector),
      VESK_FIND(freeCollector),
      VESK_FIND(collectFirstPerson),
      VESK_FIND(collectZone),
      VESK_FIND(collectorGetChannelSize),
      VESK_FIND(collectorGetChannel),
      VESK_FIND(readNode),
      VESK_FIND(readMeshSizes),
      VESK_FIND(readMesh),
      VESK_FIND(readMaterial),
      VESK_FIND(materialGetCustomMap),
      VESK_FIND(readTexture),
      VESK_FIND(terrainGetResolution),
      VESK_FIND(terrainGetMaterial),
      VESK_FIND(terrainGetLayerCount),
      VESK_FIND(terrainGetBBox),
      VESK_FIND(readTerrain),
      module_(module) {}

#undef VESK_FIND

std::shared_ptr<const Native> Native::of(Game& game) { return game.shared<Loaded>().native; }

std::string takeString(char* text) {
    // Frees the text after the return value is built, even if copying throws. A null gives an
    // empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, std::free);
    return text ? text : "";
}

}  // namespace vesk::Ombra
