/*
 * Renders a `Sound` to finished samples: mixes its parts, cuts the mix to length, then sets the
 * level. `Performance` plays each part's notes and adds every wave, with its echoes, to an
 * interleaved mix. What goes to the reverb gathers in one mono buffer, `hall_`, so the reverb runs
 * once over all parts. Both buffers are longer than the sound, to catch tails that are then folded
 * back or dropped.
 */
#include "content/sounds/sound.h"

#include "content/sounds/reverb.h"
#include "engine/core/random.h"

namespace vesk {
namespace {

constexpr float tailSeconds = 2 * reverbSeconds;  // room for what rings on past the end
constexpr int echoCount = 3;

/// Mixes the parts of one sound.
class Performance {
public:
    explicit Performance(const Sound& sound)
        : sound_(sound), hall_(samplesIn(sound.length() + tailSeconds)), mix_{sound.stereo ? 2 : 1} {
        mix_.values.resize(hall_.size() * mix_.channels);
    }

    Samples play() {
        for (const Part& part : sound_.parts) play(part);
        if (std::ranges::any_of(sound_.parts, &Part::reverb)) addReverb(hall_, mix_);
        return std::move(mix_);
    }

private:
    void play(const Part& part) {
        instrument_ = part.instrument ? *part.instrument : Instrument{part.tones};
        // Waves are kept by note alone, so those of the previous part's instrument must go.
        played_.clear();
        if (part.scatter.count > 0)
            playScatter(part);
        else if (part.notes.steps > 0)
            playLine(part);
        else
            add(part, (sound_.loop ? playDrone : playNote)(instrument_, {.seconds = sound_.length()}), 0, 1);
    }

    void playScatter(const Part& part) {
        const Scatter& scatter = part.scatter;
        const float end = scatter.during.y > 0 ? scatter.during.y : sound_.length();
        for (int i = 0; i < scatter.count; ++i) {
            // A `fade` of 1 squares the draw: 0.5 lands a quarter of the way through, and its
            // strength is multiplied by 0.75.
            const float share = std::pow(random_.value(), 1 + scatter.fade);
            const Note note{.seconds = 0.05f,
                            .shift = std::exp2(random_.range(-scatter.spread, scatter.spread))};
            add(part, playNote(instrument_, note), lerp(scatter.during.x, end, share),
                random_.range(0.3f, 1.f) * (1 - clamp01(scatter.fade) * share));
        }
    }

    void playLine(const Part& part) {
        const float stepsToBar = 4 * part.steps;
        if (part.bars.empty()) playSteps(part, 0, part.notes.steps);
        // Bars count from 1 and include the last: at 2 steps to a beat, bars 3 to 4 are steps 16
        // up to 32.
        for (Vec2 bars : part.bars)
            playSteps(part, roundToInt((bars.x - 1) * stepsToBar), roundToInt(bars.y * stepsToBar));
    }

    // Starts the line afresh at `first` and cuts its last lap at `end`. The line must have steps,
    // or `lap` would never move on; `play` checks that.
    void playSteps(const Part& part, int first, int end) {
        for (int lap = first; lap < end; lap += part.notes.steps)
            for (const Stroke& stroke : part.notes.strokes)
                if (lap + stroke.step < end) playStroke(part, stroke, static_cast<float>(lap + stroke.step));
    }

    void playStroke(const Part& part, const Stroke& stroke, float step) {
        const float stepSeconds = sound_.beat() / part.steps;
        const auto bar = static_cast<std::size_t>(step / (4 * part.steps));
        float time = step * stepSeconds;
        for (int key : stroke.keys(sound_.chords[bar % sound_.chords.size()], part.octave)) {
            const Note note{frequencyOf(key), static_cast<float>(stroke.steps) * stepSeconds * part.hold};
            // The wave is kept without the stroke's strength, so repeats share it and still differ
            // in loudness.
            if (!played_.contains(note)) played_[note] = playNote(instrument_, note);
            add(part, played_[note], time, stroke.strength * random_.range(0.88f, 1.f));
            time += part.strum;
        }
    }

    /// Echoes come every three quarters of a beat, from either side in turn.
    void add(const Part& part, std::span<const float> wave, float time, float strength) {
        float gain = part.gain * strength;
        place(wave, time, gain, part.pan, part.reverb);
        for (int echo = 1; echo <= echoCount && part.echo > 0; ++echo) {
            time += 0.75f * sound_.beat();
            gain *= part.echo;
            place(wave, time, gain, echo % 2 == 0 ? -0.7f : 0.7f, part.reverb);
        }
    }

    void place(std::span<const float> wave, float time, float gain, float pan, float reverb) {
        // A wave that begins past the end is left with no samples, and one that runs over it is
        // cut.
        const std::size_t first = std::min(samplesIn(time), hall_.size());
        wave = wave.first(std::min(wave.size(), hall_.size() - first));
        for (int channel = 0; channel < mix_.channels; ++channel) {
            // In stereo the squares of the two shares add up to that of `gain`, so a centred sound
            // has 0.71 of it on each side.
            const float share = gain * std::sqrt(clamp01((1 + (channel == 0 ? -pan : pan)) / 2));
            for (std::size_t i = 0; i < wave.size(); ++i)
                mix_.values[(first + i) * mix_.channels + channel] += wave[i] * share;
        }
        for (std::size_t i = 0; i < wave.size() && reverb > 0; ++i)
            hall_[first + i] += wave[i] * gain * reverb;
    }

    const Sound& sound_;
    std::vector<float> hall_;
    Samples mix_;
    Random random_;
    Instrument instrument_;
    std::map<Note, std::vector<float>> played_;
};

/// A loop's tail rings on into its beginning; any other sound fades out.
void cutToLength(Samples& mix, const Sound& sound) {
    std::vector<float>& values = mix.values;
    // Counts values, not frames. It is a multiple of the channels, so `i % end` keeps left on
    // left, and a tail longer than the loop wraps round more than once.
    const std::size_t end = samplesIn(sound.length()) * mix.channels;
    // Also in values: a mono sound of 1 second fades over its last 0.2, and a stereo one never
    // over more than half a second.
    const std::size_t fade = sound.loop ? 0 : std::min(end / 5, samplesIn(1));
    for (std::size_t i = end; i < values.size() && sound.loop; ++i) values[i % end] += values[i];
    for (std::size_t i = 0; i < fade; ++i)
        values[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    values.resize(end);
    values.shrink_to_fit();
}

void setLevel(std::vector<float>& values, const Sound& sound) {
    // The floor keeps silence from being divided by zero.
    float loudest = 1e-9f;
    for (float value : values) loudest = std::max(loudest, std::abs(value));
    const auto rounded = [&](float value) { return value / std::sqrt(1 + sound.squeeze * value * value); };
    // Puts the loudest value at `peak` whatever the squeeze. With a squeeze of 3 and a peak of
    // 0.5, a value half as loud as the loudest comes out at 0.38, not 0.25.
    const float scale = sound.peak / rounded(1);
    for (float& value : values) value = scale * rounded(value / loudest);
}

}  // namespace

Samples synthesise(const Sound& sound) {
    Samples mix = Performance(sound).play();
    // The level comes last, since folding the tail and fading the end can both change which value
    // is loudest.
    cutToLength(mix, sound);
    setLevel(mix.values, sound);
    return mix;
}

}  // namespace vesk
