/*
 * Renders an instrument's notes by summing its tones into one buffer. For each tone a `Sounding`
 * runs an oscillator through drive and filters, in short blocks whose pitch, filter tuning and
 * gain come from the time since the note began. `playNote` shapes each tone with an envelope.
 * `playDrone` leaves that out and bends frequencies so that the buffer can loop.
 */
#include "content/sounds/tone.h"

#include "content/sounds/filter.h"
#include "content/sounds/oscillator.h"

namespace vesk {
namespace {

constexpr int block = 32;          // samples between two looks at the envelope and the curves
constexpr float deepestBass = 25;  // Hz

float factor(const Curve& curve, float time) { return curve.points.empty() ? 1 : curve.evaluate(time); }
// Falls to about 1% after `seconds`, as exp(-4.6) is 0.01.
float dyingAway(float time, float seconds) { return seconds > 0 ? std::exp(-4.6f * time / seconds) : 1; }
bool ringsOut(const Tone& tone) { return tone.decay > 0 && tone.sustain == 0; }

float lengthOf(const Tone& tone, const Note& note) {
    return ringsOut(tone) ? tone.attack + 1.3f * tone.decay : note.seconds + tone.release;
}

// Multiplies a rise over the attack, a fall towards `sustain`, and a straight fade to 0 at the
// tone's end. That fade starts when the note's seconds are up, or for a tone that rings out, in
// the last fifth of a decay. The small minimums keep a time of 0 from dividing by zero.
float envelope(const Tone& tone, const Note& note, float time) {
    const float left = lengthOf(tone, note) - time;
    return clamp01(time / std::max(tone.attack, 1e-4f)) *
           lerp(tone.sustain, 1, dyingAway(std::max(time - tone.attack, 0.f), tone.decay)) *
           clamp01(left / std::max(ringsOut(tone) ? 0.2f * tone.decay : tone.release, 1e-3f));
}

/// One tone sounding one note.
class Sounding {
public:
    // Members are set in the order of their declaration, and this relies on it: `fitted` reads
    // `note_` and `drone_`, and the oscillator's lap needs `hz_`. When both passes are in use, the
    // resonance goes to the band pass.
    Sounding(const Tone& tone, const Note& note, std::uint32_t seed, bool drone)
        : tone_(tone),
          note_(note),
          drone_(drone),
          hz_(fitted((tone.hz > 0 ? tone.hz : note.hz) * tone.ratio * note.shift, tone.firing.size())),
          oscillator_(tone, seed, drone ? samplesIn(note.seconds) : ~0u,
                      drone ? roundToInt(static_cast<float>(hz_ * note.seconds)) : ~0u),
          low_(tone.lowpass, tone.bandpass > 0 ? noResonance : tone.resonance),
          band_(tone.bandpass, tone.resonance),
          high_(std::max(tone.highpass * note.shift, deepestBass), noResonance) {}

    /// Adds the next samples to `out`, beginning at that time of the note.
    void addTo(std::span<float> out, float from) {
        for (std::size_t first = 0; first < out.size(); first += block)
            addBlock(out.subspan(first, std::min<std::size_t>(block, out.size() - first)),
                     from + static_cast<float>(first) / sampleRate);
    }

private:
    /// In a drone, the nearest frequency that fits a whole number of its patterns into the loop.
    double fitted(float hz, std::size_t pattern = 1) const {
        if (!drone_) return hz;
        // A loop of 2 seconds takes steps of 0.5 Hz, so 100.3 becomes 100.5. With two firing
        // strengths the step is 1 Hz, and it becomes 100.
        const double unit = std::max<double>(pattern, 1) * sampleRate / samplesIn(note_.seconds);
        return std::max(std::round(hz / unit), 1.0) * unit;
    }

    float wobble(Vec2 rateAndDepth, float time) const {
        if (rateAndDepth.y == 0) return 1;
        return 1 + rateAndDepth.y * std::sin(2 * pi * static_cast<float>(fitted(rateAndDepth.x)) * time);
    }

    float gainAt(float time) const {
        return tone_.gain * factor(tone_.swell, time) * wobble(tone_.tremolo, time) *
               (drone_ ? 1 : envelope(tone_, note_, time));
    }

    void addBlock(std::span<float> out, float time) {
        const double hz = hz_ * factor(tone_.glide, time) * wobble(tone_.vibrato, time);
        const float ringDepth = tone_.ring.y * dyingAway(time, tone_.ring.z);
        const float opening = factor(tone_.sweep, time) * note_.shift;
        if (tone_.lowpass > 0) low_.tune(tone_.lowpass * opening);
        if (tone_.bandpass > 0) band_.tune(tone_.bandpass * opening);

        const float count = static_cast<float>(out.size());
        float gain = gainAt(time);
        // The gain slides to where the next block begins, so it does not jump between blocks.
        // Pitch and filters hold still within one.
        const float gainStep = (gainAt(time + count / sampleRate) - gain) / count;
        for (float& sample : out) {
            float value = oscillator_.next(hz, ringDepth);
            // Drive comes before the filters, so they also shape the overtones it adds, and before
            // the gain, so a note does not lose its distortion as it fades.
            if (tone_.drive > 0) value = std::tanh(value * (1 + tone_.drive));
            if (tone_.lowpass > 0) value = low_.pass(value).low;
            if (tone_.bandpass > 0) value = band_.pass(value).band;
            sample += high_.pass(value).high * gain;
            gain += gainStep;
        }
    }

    const Tone& tone_;
    Note note_;
    bool drone_;
    double hz_;
    Oscillator oscillator_;
    Filter low_, band_, high_;
};

}  // namespace

std::vector<float> playNote(const Instrument& instrument, const Note& note) {
    std::vector<float> out;
    // Scattered strokes differ in `shift` and so in their noise, while the same note comes out the
    // same each time.
    auto seed = static_cast<std::uint32_t>(note.shift * 1e5f);
    for (const Tone& tone : instrument.tones) {
        const std::size_t first = samplesIn(tone.delay), count = samplesIn(lengthOf(tone, note));
        // Tones may differ in delay and length; growing the buffer keeps what earlier ones have
        // added.
        out.resize(std::max(out.size(), first + count));
        Sounding(tone, note, ++seed, false).addTo(std::span(out).subspan(first, count), 0);
    }
    return out;
}

std::vector<float> playDrone(const Instrument& instrument, const Note& note) {
    std::vector<float> out(samplesIn(note.seconds)), warmUp(out.size());
    std::uint32_t seed = 0;
    for (const Tone& tone : instrument.tones) {
        // The second lap finds the filters just as it leaves them.
        Sounding sounding(tone, note, ++seed, true);
        // Both laps count time from 0, so curves and wobbles run alike in each; the first is
        // thrown away.
        sounding.addTo(warmUp, 0);
        sounding.addTo(out, 0);
    }
    return out;
}

}  // namespace vesk
