#pragma once

#include "content/sounds/score.h"
#include "content/sounds/tone.h"
#include "engine/audio/audio_clip.h"

namespace vesk {

/// Strokes at random moments: gravel, sparks, drops.
struct Scatter {
    int count = 0;
    Vec2 during{0};    ///< seconds; by default the whole sound
    float spread = 1;  ///< octaves, either way
    float fade = 0;    ///< how much fewer and softer the last are than the first
    RECORD(Scatter, FIELDS(count, during, spread, fade))
};

/// An instrument and what it plays: `notes`, a `scatter`, or else one note as long as the sound.
struct Part {
    Asset<Instrument> instrument;
    std::vector<Tone> tones;  ///< an instrument in place
    MusicLine notes;          ///< over and over, within its bars
    float steps = 2;          ///< to a beat
    std::vector<Vec2> bars;   ///< stretches, each its first and last bar; by default the notes play once
    int octave = 3;           ///< of notes taken from the chords
    float hold = 0.9f;        ///< the share of its steps that a note lasts
    float strum = 0;          ///< seconds between the notes of a chord
    Scatter scatter;
    float gain = 1;
    float pan = 0;  ///< -1 is left
    float reverb = 0, echo = 0;

    RECORD(Part, FIELDS(instrument, tones, notes, steps, bars, octave, hold, strum, scatter, gain, pan,
                        reverb, echo))
};

/// A recipe of `data/sounds/`.
struct Sound {
    float seconds = 0;                     ///< or else `bars`
    float bars = 0;                        ///< of four beats
    float tempo = 60;                      ///< beats a minute
    std::vector<Chord> chords{{0, 4, 7}};  ///< one to a bar, over and over
    bool loop = false, stereo = false;
    float peak = 0.5f;
    float squeeze = 0;  ///< rounds off the peaks, so that the rest is louder
    std::vector<Part> parts;

    RECORD(Sound, FIELDS(seconds, bars, tempo, chords, loop, stereo, peak, squeeze, parts))

    float beat() const { return 60 / tempo; }
    float length() const { return seconds > 0 ? seconds : bars * 4 * beat(); }
};

template <>
struct Codec<MusicLine> {
    static void read(MusicLine& line, const Data& data, const Reader&) { line = readLine(data); }
};

template <>
struct Codec<std::vector<Chord>> {
    static void read(std::vector<Chord>& chords, const Data& data, const Reader&) {
        chords = readChords(data);
    }
};

Samples synthesise(const Sound& sound);

}  // namespace vesk
