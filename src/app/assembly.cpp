#include "app/assembly.h"

#include <malloc.h>

#include "content/components.h"
#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/input/components.h"
#include "engine/navigation/components.h"
#include "engine/physics/components.h"
#include "engine/render/components.h"
#include "engine/ui/components.h"
#include "game/bikes/components.h"
#include "game/career/components.h"
#include "game/common/components.h"
#include "game/common/preference_keys.h"
#include "game/decor/components.h"
#include "game/minigames/components.h"
#include "game/racingkit/components.h"
#include "game/services/components.h"
#include "game/vehicle/components.h"
#include "game/world/components.h"

namespace vesk {
namespace {
namespace fs = std::filesystem;

/// The build links `share/vesk/data` to the sources' data, so this holds installed or not.
fs::path dataFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vesk/data";
}

}  // namespace

Options defaultOptions() { return {.dataFolders = {dataFolder()}}; }

std::unique_ptr<Game> assembleGame(Options options) {
    // Left alone, glibc gives each frame's memory back to the system, which can halve the frame rate.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Kept so, what the loading and sound threads free would stay in heaps of their own, 50 MB after a
    // level's load; in the one heap it serves the frames.
    mallopt(M_ARENA_MAX, 1);

    auto game = std::make_unique<Game>(std::move(options));
    registerInput(*game);
    registerAudio(*game);
    registerRender(*game);
    registerPhysics(*game);
    registerNavigation(*game);
    registerAnimation(*game);
    registerUi(*game);
    registerContent(*game, pref::vegetationOff);
    registerCommon(*game);
    registerVehicle(*game);
    registerServices(*game);
    registerDecor(*game);
    registerRacingKit(*game);
    registerCareer(*game);
    registerMinigames(*game);
    registerBikes(*game);
    registerWorld(*game);
    return game;
}

}  // namespace vesk
