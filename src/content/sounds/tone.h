#pragma once

#include "engine/core/codec.h"

namespace vesk {

inline constexpr float noResonance = 0.7f;

enum class Wave { sine, triangle, saw, square, noise, string, pulses };

/// One layer of an instrument: a wave, through filters, under an envelope. Curves run over seconds.
struct Tone {
    Wave wave = Wave::sine;
    float gain = 1;
    float delay = 0;  ///< seconds after the note begins

    float hz = 0;     ///< with none, the note's
    float ratio = 1;  ///< multiplies the frequency
    Curve glide;      ///< and so does this
    Vec2 vibrato{0};  ///< Hz, and share of the frequency
    Vec3 ring{0};     ///< metallic overtones: their ratio, depth, and seconds to die away

    std::vector<float> firing{1};  ///< the strengths of successive pulses
    float rough = 0;               ///< by how much they vary at random
    float rasp = 0;                ///< noise within each pulse

    float drive = 0;                                ///< distortion
    float lowpass = 0, bandpass = 0, highpass = 0;  ///< Hz; 0 is none
    float resonance = noResonance;                  ///< of the band pass, or else of the low pass
    Curve sweep;                                    ///< multiplies the low and band passes' frequencies

    float attack = 0.002f;
    float decay = 0;    ///< seconds to die away towards `sustain`; with none it holds
    float sustain = 0;  ///< with none a decaying tone rings out, however short the note
    float release = 0.06f;
    Curve swell;      ///< multiplies the gain
    Vec2 tremolo{0};  ///< Hz, and depth

    RECORD(Tone,
           FIELDS(wave, gain, delay, hz, ratio, glide, vibrato, ring, firing, rough, rasp, drive, lowpass,
                  bandpass, highpass, resonance, sweep, attack, decay, sustain, release, swell, tremolo))
};

/// Tones that sound together.
struct Instrument {
    std::vector<Tone> tones;
    RECORD(Instrument, FIELDS(tones))
};

/// What an instrument is asked to play.
struct Note {
    float hz = 440;
    float seconds = 1;
    float shift = 1;  ///< multiplies every frequency, the filters' too
    auto operator<=>(const Note&) const = default;
};

std::vector<float> playNote(const Instrument& instrument, const Note& note);

/// The note without attack or release, bent slightly so that its end joins its beginning.
std::vector<float> playDrone(const Instrument& instrument, const Note& note);

}  // namespace vesk
