/*
 * Makes the sound components known to the registry and asks for the shared mixer straight away.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/registry.h"

namespace vesk {

void registerAudio(Game& game) {
    game.registry().add<AudioSource, AudioListener>();
    game.shared<Mixer>();
}

}  // namespace vesk
