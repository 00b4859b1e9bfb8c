#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/minigames/chase/roadhunt.h"

// The chase's own switches, loaders and interface helpers.
namespace vesk::Roadhunt {

/// The music and sound volumes that all switches share, each 1 or 0.
struct ChaseVolumes {
    float currentSoundVolume = 1, currentMusicVolume = 1;
};

/// A switch for the music or for all other sound, kept in "MusicVolume" and "SoundVolume".
class RDHAudioControl final : public Component {
public:
    std::string musicTag = "Music";

    void ToggleMusic();
    void ToggleSound();

    COMPONENT(RDHAudioControl, FIELDS(musicTag), OPERATIONS(ToggleMusic, ToggleSound))

private:
    void onCreate() override;
    void onDestroy() override;
    void apply();
    void showState(std::string_view word, float volume);
    Ref<AudioSource> music() const;
};

/// Leads to a scene, or restarts this one, after its sound and a transition.
class RDHLoadLevel final : public Component {
public:
    std::string levelName;
    float loadDelay = 1;  ///< seconds
    std::string urlName;
    Asset<AudioClip> soundLoad;
    std::string soundSourceTag = "Sound";
    Asset<Template> transition;
    bool loadOnClick = false;

    void LoadLevel();
    void RestartLevel();
    void LoadURL();

    COMPONENT(RDHLoadLevel,
              FIELDS(levelName, loadDelay, urlName, soundLoad, soundSourceTag, transition, loadOnClick),
              OPERATIONS(LoadLevel, RestartLevel, LoadURL))

private:
    void onStart() override;
    void playSound();
    void showTransition(float delay);
};

/// Plays a sound at a slightly different pitch each time, at its start and at a click.
class RDHPlaySound final : public Component {
public:
    Asset<AudioClip> sound;
    std::string soundSourceTag = "Sound";
    bool playOnStart = true, playOnClick = false;
    Vec2 pitchRange{0.9f, 1.1f};

    void PlaySound(Asset<AudioClip> clip);
    void PlayOwnSound() { PlaySound(sound); }

    COMPONENT(RDHPlaySound, FIELDS(sound, soundSourceTag, playOnStart, playOnClick, pitchRange),
              OPERATIONS(PlaySound, PlayOwnSound))

private:
    void onStart() override;
};

/// Keeps one music object through every scene; a later copy goes.
class RDHGlobalMusic final : public Component {
public:
    std::string musicTag = "Music";

    COMPONENT(RDHGlobalMusic, FIELDS(musicTag))

private:
    void onCreate() override;
};

/// Removes its node a while after its start.
class RDHRemoveAfterTime final : public Component {
public:
    float removeAfterTime = 1;  ///< seconds

    COMPONENT(RDHRemoveAfterTime, FIELDS(removeAfterTime))

private:
    void onStart() override { node().destroyAfter(removeAfterTime); }
};

/// Gives a button the keyboard and gamepad focus whenever its screen opens.
class RDHSelectButton final : public Component {
public:
    Ref<Selectable> selectedButton;

    COMPONENT(RDHSelectButton, FIELDS(selectedButton))

private:
    void onEnable() override;
};

/// Plays its animator's intro whenever it is shown, whatever the time scale, so that it also plays in a
/// pause.
class RDHAnimateUI final : public Component {
public:
    std::string introAnimation = "Intro";
    bool playOnEnabled = true;

    void PlayAnimation();

    COMPONENT(RDHAnimateUI, FIELDS(introAnimation, playOnEnabled), OPERATIONS(PlayAnimation))

private:
    void onEnable() override {
        if (playOnEnabled) PlayAnimation();
    }
};

/// Blends its node's colour through a list, or through random picks from it.
class RDHAnimateColors final : public Component {
public:
    std::vector<Color> colorList;
    float changeTime = 1;  ///< seconds on each colour
    float changeSpeed = 1;
    bool isLooping = true, randomColor = false;
    int colorIndex = 0;

    void Pause() { setEnabled(false); }

    COMPONENT(RDHAnimateColors,
              FIELDS(colorList, changeTime, changeSpeed, isLooping, randomColor, colorIndex),
              OPERATIONS(Pause))

private:
    void onStart() override;
    void onUpdate() override;
    void paint(Color color);

    Color shown_;
    float untilNext_ = 0;
};

}  // namespace vesk::Roadhunt
