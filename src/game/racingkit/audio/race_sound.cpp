/*
 * Plays a scene's short signals and its background music. Other code goes through playSignal and
 * cueMusic, which look the manager up in the scene. StartMusic creates the music's source once;
 * from then on onUpdate moves to another track whenever the current one has ended, with lastIndex
 * as the starting point.
 */
#include "game/racingkit/audio/race_sound.h"

#include "engine/audio/mixer.h"
#include "game/racingkit/race/player_data.h"

namespace vesk::NOVK {

void playSignal(Scene& scene, Asset<AudioClip> SoundManager::DefaultSounds::*signal) {
    if (const auto sound = scene.find<SoundManager>()) sound->PlayDefaultSound(sound->defaultSounds.*signal);
}

void cueMusic(Scene& scene, SoundManager::MusicStart moment) {
    if (const auto sound = scene.find<SoundManager>(); sound && sound->musicStart == moment)
        sound->StartMusic();
}

void SoundManager::SetVolume(Game& game) {
    game.shared<Mixer>().volume = clamp01(game.prefs.getFloat(kitPref::masterVolume, 1));
}

// All these sounds share one source on the manager's node, so the blend is set anew for each.
void SoundManager::playOnce(const Asset<AudioClip>& clip, bool flat) {
    AudioSource& source = node().getOrAdd<AudioSource>();
    source.spatialBlend = flat ? 0 : 1;
    source.playOneShot(clip);
}

// Every entry with the name plays, so duplicates sound together; an unknown name plays nothing.
void SoundManager::PlaySound(const std::string& name, bool sound2D) {
    for (const auto& each : additionalGameSounds)
        if (each.soundName == name) playOnce(each.sound, sound2D);
}

void SoundManager::PlaySoundAtLocation(const std::string& name, Vec3 position) {
    for (const auto& each : additionalGameSounds)
        if (each.soundName == name) PlayClip(each.sound, position, 1, 1);
}

void SoundManager::PlayClip(const Asset<AudioClip>& clip, Vec3 position, float volume, float minDistance) {
    playSoundAt(scene(), position, clip, {.minDistance = minDistance, .volume = volume});
}

void SoundManager::onStart() {
    if (musicStart == MusicStart::Immediate) StartMusic();
}

void SoundManager::StartMusic() {
    // A second start changes nothing, and without tracks no source is made, which keeps onUpdate
    // idle.
    if (backgroundMusic.empty() || bgmAudio_) return;
    bgmAudio_ = scene().create("Background Music").add<AudioSource>();
    // A single track loops by itself, so onUpdate has no successor to choose.
    bgmAudio_->loop = trackCount() == 1;
    bgmAudio_->volume = musicVolume;
    PlayMusicTrack(playMode == PlayMode::Random ? random().range(0, trackCount()) : 0);
}

void SoundManager::PlayMusicTrack(int index) {
    lastIndex = index;
    bgmAudio_->clip = backgroundMusic.at(index);
    bgmAudio_->play();
}

void SoundManager::NewRandomTrack() {
    // A step from 1 to one less than the count can't land on the same track: of four, track 2 and
    // step 3 give 5 % 4 = 1.
    PlayMusicTrack((lastIndex + random().range(1, trackCount())) % trackCount());
}

void SoundManager::onUpdate() {
    if (!bgmAudio_) return;
    if (!bgmAudio_->isPlaying())
        playMode == PlayMode::Random ? NewRandomTrack() : PlayMusicTrack((lastIndex + 1) % trackCount());
    // Copied each frame, so a change of musicVolume is heard while a track plays.
    bgmAudio_->volume = musicVolume;
}

}  // namespace vesk::NOVK
