#pragma once

#include "engine/core/data.h"

namespace vesk {

/// The keys of a chord's root, third, fifth and perhaps seventh, in semitones above C.
using Chord = std::vector<int>;

/// Reads "Am F C G7". Throws at a word that is no chord.
std::vector<Chord> readChords(const Data& text);

/// One word of a line of music: a note or chord that begins, and how long it lasts.
struct Stroke {
    int step = 0, steps = 1;
    float strength = 1;
    std::optional<int> key;    ///< a note by name; 69 is the A of 440 Hz
    std::vector<int> degrees;  ///< or notes of the chord of the moment, 1 being its root

    std::vector<int> keys(const Chord& chord, int octave) const;
};

/// A line of music, in steps of equal length.
struct MusicLine {
    std::vector<Stroke> strokes;
    int steps = 0;
};

/// Reads "E4 - G4 . | x o 1 5 c". Throws at a word that it does not know.
MusicLine readLine(const Data& text);

float frequencyOf(int key);

}  // namespace vesk
