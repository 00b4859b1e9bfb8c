/*
 * Runs the chase's sound switches, scene buttons, one-shot sounds and small interface effects. The
 * switches read their two volumes from the preferences into the game's shared ChaseVolumes, and a
 * toggle changes that shared value, saves it and calls apply(), which carries it to the music
 * source, the mixer and the switch's own label. The loaders put the time scale back to 1 for a
 * level change or restart, then let a sound and a transition play before the scene goes. Sounds go
 * through a tagged node where the scene has one, else through the component's own audio source.
 */
#include "game/minigames/chase/mode_interface.h"

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/platform/device.h"
#include "engine/render/flat_renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "game/common/music.h"
#include "game/common/only_one.h"
#include "game/common/scene_change.h"

namespace vesk::Roadhunt {
namespace {

constexpr auto musicKey = "MusicVolume", soundKey = "SoundVolume";  // floats, 1 or 0

}  // namespace

Ref<AudioSource> RDHAudioControl::music() const { return scene().findTagged<AudioSource>(musicTag); }

// Every switch loads both volumes, not just its own, so the shared state is complete whichever
// switch is created first.
void RDHAudioControl::onCreate() {
    ChaseVolumes& volumes = game().shared<ChaseVolumes>();
    volumes.currentMusicVolume = prefs().getFloat(musicKey, 1);
    volumes.currentSoundVolume = prefs().getFloat(soundKey, 1);
    apply();
}

// The music player outlives the chase, and must not leave it muted.
void RDHAudioControl::onDestroy() {
    // As in apply(), the hush flag is set before obeyMusicSwitch runs on the source.
    game().shared<MusicHush>().hushed = false;
    if (const Ref<AudioSource> source = music()) {
        obeyMusicSwitch(*source);
        source->ignoreListenerVolume = false;
    }
    // The mixer belongs to the game, so a sound switch left at 0 would silence later scenes too.
    // The saved preference stays as it is.
    game().shared<Mixer>().volume = 1;
}

// Music and other sound part ways here: the music source ignores the listener volume, so the
// mixer's volume can be 0 for the sounds while the music plays on. The music has its own flag
// instead.
void RDHAudioControl::apply() {
    const ChaseVolumes& volumes = game().shared<ChaseVolumes>();
    game().shared<MusicHush>().hushed = volumes.currentMusicVolume == 0;
    if (const Ref<AudioSource> source = music()) {
        source->ignoreListenerVolume = true;
        obeyMusicSwitch(*source);
    }
    game().shared<Mixer>().volume = volumes.currentSoundVolume;
    showState("MUSIC", volumes.currentMusicVolume);
    showState("SOUND", volumes.currentSoundVolume);
}

// The label's present text decides which switch this is: apply() calls this for both words, and
// the one that the label lacks returns early. The new text still holds the word, as in
// "MUSIC:OFF", so the next call finds it again. A label without either word is never updated.
void RDHAudioControl::showState(std::string_view word, float volume) {
    const Ref<Node> text = node().find("Text");
    const Ref<Label> label = text ? text->get<Label>() : nullptr;
    if (!label || label->text.find(word) == std::string::npos) return;
    label->setText(fmt::format("{}:{}", word, volume == 1 ? "ON" : "OFF"));
    if (const Ref<Image> image = node().get<Image>()) image->color.a = volume == 1 ? 1 : 0.5f;
}

void RDHAudioControl::ToggleMusic() {
    float& volume = game().shared<ChaseVolumes>().currentMusicVolume;
    // Any saved value other than 1, such as 0.5, turns to 1 at the first press, and from then on
    // the value is 0 or 1.
    volume = volume == 1 ? 0 : 1;
    prefs().setFloat(musicKey, volume);
    apply();
}

void RDHAudioControl::ToggleSound() {
    float& volume = game().shared<ChaseVolumes>().currentSoundVolume;
    volume = volume == 1 ? 0 : 1;
    prefs().setFloat(soundKey, volume);
    apply();
}

void RDHLoadLevel::onStart() {
    if (!loadOnClick) return;
    if (const Ref<Button> button = node().get<Button>())
        button->clicked.connect(*this, [this] { LoadLevel(); });
}

void RDHLoadLevel::playSound() {
    const Ref<Node> source = scene().findTagged(soundSourceTag);
    // The node's own source is used when no node has the tag; a tagged node without an audio
    // source gives silence, not a fallback.
    const Ref<AudioSource> player = source ? source->get<AudioSource>() : node().get<AudioSource>();
    if (player && soundLoad) player->playOneShot(soundLoad);
}

void RDHLoadLevel::showTransition(float delay) {
    // A negative delay counts as none, which LoadLevel relies on when loadDelay is under a second.
    if (transition) after(std::max(delay, 0.f), [this] { scene().instantiate(*transition); });
}

void RDHLoadLevel::LoadLevel() {
    clock().timeScale = 1;
    playSound();
    // The transition gets the last second before the change: a loadDelay of 3 shows it after 2
    // seconds, while 0.5 gives -0.5 and shows it at once. RestartLevel shows it at once whatever
    // the delay.
    showTransition(loadDelay - 1);
    after(loadDelay, [this] { changeScene(game(), levelName); });
}

void RDHLoadLevel::RestartLevel() {
    clock().timeScale = 1;
    playSound();
    showTransition(0);
    after(loadDelay, [this] { restartScene(game()); });
}

void RDHLoadLevel::LoadURL() {
    playSound();
    after(loadDelay, [this] { game().shared<Device>().openAddress(urlName); });
}

void RDHPlaySound::onStart() {
    if (playOnStart) PlaySound(sound);
    if (const Ref<Button> button = node().get<Button>(); button && playOnClick)
        button->clicked.connect(*this, [this] { PlaySound(sound); });
}

void RDHPlaySound::PlaySound(Asset<AudioClip> clip) {
    if (!clip) return;
    const Ref<Node> tagged = scene().findTagged(soundSourceTag);
    const Ref<AudioSource> source = tagged ? tagged->get<AudioSource>() : node().get<AudioSource>();
    if (!source) return;
    // The pitch follows the time scale, so slow motion deepens the sound: at a scale of 0.5 the
    // default range of 0.9 to 1.1 becomes 0.45 to 0.55.
    source->pitch = random().range(pitchRange.x, pitchRange.y) * clock().timeScale;
    source->playOneShot(clip);
}

void RDHGlobalMusic::onCreate() { keepAsOnlyOne(node(), musicTag); }

void RDHSelectButton::onEnable() {
    if (selectedButton) game().shared<Interface>().focusOn(*selectedButton);
}

void RDHAnimateUI::PlayAnimation() {
    if (const Ref<Animator> animator = node().get<Animator>()) {
        // Set before play, so that the intro also moves while the game's clock stands still.
        animator->realTime = true;
        animator->play(introAnimation);
    }
}

void RDHAnimateColors::onStart() {
    // An empty list has no first colour and would make onUpdate divide by a count of zero, so the
    // component turns itself off.
    if (colorList.empty()) return setEnabled(false);
    shown_ = colorList.front();
    untilNext_ = changeTime;
}

// Steps to the next colour when the time is up, then moves the shown colour part of the way there.
// With three colours a looping list goes 0, 1, 2, 0, and one that does not loop stays at 2. A
// random pick may repeat the present colour.
void RDHAnimateColors::onUpdate() {
    untilNext_ -= dt();
    if (untilNext_ <= 0) {
        untilNext_ = changeTime;
        const int count = static_cast<int>(colorList.size());
        if (randomColor)
            colorIndex = random().range(0, count);
        else if (colorIndex + 1 < count || isLooping)
            colorIndex = (colorIndex + 1) % count;
    }
    // Each frame closes a share of the remaining gap, so the blend is quick at first and then
    // slows. The clamp keeps a long frame from shooting past the target.
    shown_ = lerp(shown_, colorList[static_cast<std::size_t>(colorIndex)], clamp01(changeSpeed * dt()));
    paint(shown_);
}

// Colours the first kind of drawable found, in this order; a node with several has just that one
// changed.
void RDHAnimateColors::paint(Color color) {
    if (const Ref<Graphic> graphic = node().get<Graphic>())
        graphic->color = color;
    else if (const Ref<FlatRenderer> flat = node().get<FlatRenderer>())
        flat->color = color;
    else if (const Ref<Renderer> renderer = node().get<Renderer>())
        renderer->material()->color = color;
}

}  // namespace vesk::Roadhunt
