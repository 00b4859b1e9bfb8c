/*
 * Registers the loaders for instruments and sounds. A sound recipe may build on another through
 * `use`, so it is first expanded to plain data, then read and checked, and wrapped in a clip that
 * can synthesise it later.
 */
#include "content/sounds/sound_recipe.h"

#include "content/sounds/sound.h"
#include "engine/audio/mixer.h"
#include "engine/scene/game.h"
#include "engine/scene/parameters.h"

namespace vesk {
namespace {

constexpr int deepestNesting = 8;
constexpr float shortestSound = 0.01f, longestSound = 300;  // seconds

// Arguments go in before `use` and `with` are read, so a recipe can hand its own on to its base.
// Its remaining entries override those of the base.
Data expanded(const Data& recipe, const Data& arguments, Resources& resources, int depth = 0) {
    if (depth > deepestNesting) recipe.fail("a sound uses itself");
    const Data own = withArguments(recipe, arguments);
    if (!own.has("use")) return own;
    const Data base = expanded(resources.file("sounds", own["use"]), own["with"], resources, depth + 1);
    const Data changes = own.without("use").without("with");
    return changes.entries().empty() ? base : base.overlaid(changes);
}

Sound readSound(const Data& recipe, Resources& resources) {
    Sound sound = read<Sound>(expanded(recipe, {}, resources), resources);
    // Written as a negated range so that a length that is not a number fails too, as with no bars
    // at a tempo of 0.
    if (!(sound.length() >= shortestSound && sound.length() <= longestSound))
        recipe.fail("a sound needs its length, in 'seconds' or 'bars'");
    // The chord of a bar is found modulo their count, which must not be 0.
    if (sound.chords.empty() || sound.parts.empty()) recipe.fail("'chords' and 'parts' must not be empty");
    return sound;
}

}  // namespace

void defineSounds(Game& game) {
    defineRecord<Instrument>(game.resources, "instruments");
    const Mixer& mixer = game.shared<Mixer>();
    game.resources.define<AudioClip>("sounds", [&mixer](const Data& recipe, Resources& resources) {
        const Sound sound = readSound(recipe, resources);
        // The clip's function holds its own copy of the sound, as the local one ends with this
        // call.
        auto clip = std::make_shared<AudioClip>(sound.length(), [sound] { return synthesise(sound); });
        // Made ahead only for ears: a recording waits for what it plays.
        if (mixer.heard()) clip->prepare();
        return clip;
    });
}

}  // namespace vesk
