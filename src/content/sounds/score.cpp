/*
 * Turns two small text notations into numbers that can be played: chord names into semitones above
 * C, and lines of music into strokes that know their step and length. Strokes written as degrees
 * stay open until `Stroke::keys` is given a chord, so one line can follow changing harmony.
 * `frequencyOf` takes the resulting keys to hertz.
 */
#include "content/sounds/score.h"

#include "engine/core/text.h"

namespace vesk {
namespace {

/// Takes a leading "F#" or "Bb" off a word, and gives its semitones above C.
std::optional<int> takeLetter(std::string_view& word) {
    // A letter's place in the string is its semitone: G is found at 7. An empty word would be
    // found at 0, hence the check for it below.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.substr(0, 1));
    if (word.empty() || letter == word.npos) return std::nullopt;
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

std::optional<Chord> chordNamed(std::string_view word) {
    static const std::map<std::string_view, Chord> shapes{{"", {0, 4, 7}},       {"m", {0, 3, 7}},
                                                          {"sus", {0, 5, 7}},    {"7", {0, 4, 7, 10}},
                                                          {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    const std::optional<int> root = takeLetter(word);
    // What is left after the root must name a shape: "Am7" leaves "m7" and gives 9, 12, 16, 19.
    if (!root || !shapes.contains(word)) return std::nullopt;
    Chord chord = shapes.at(word);
    for (int& key : chord) key += *root;
    return chord;
}

std::optional<Stroke> strokeNamed(std::string_view word) {
    if (word == "x" || word == "o") return Stroke{.strength = word == "x" ? 1 : 0.45f, .key = 69};
    if (word == "c") return Stroke{.degrees = {1, 3, 5, 7}};
    // Lets in just the digits that `Stroke::keys` can look up; another would make its `at` throw.
    if (word.find_first_not_of("135789") == word.npos) {
        Stroke stroke;
        for (char digit : word) stroke.degrees.push_back(digit - '0');
        return stroke;
    }
    // The letter must come off first, as the octave is read from what is left of `word`. A4 gives
    // 9 + 12 * 5 = 69.
    const std::optional<int> letter = takeLetter(word), octave = parseNumber<int>(word);
    if (!letter || !octave) return std::nullopt;
    return Stroke{.key = *letter + 12 * (*octave + 1)};
}

std::vector<std::string> wordsOf(const Data& text) {
    return text ? splitWords(replaceAll(replaceAll(text.text(), "|", " "), "\n", " "))
                : std::vector<std::string>();
}

}  // namespace

std::vector<Chord> readChords(const Data& text) {
    std::vector<Chord> chords;
    for (const std::string& word : wordsOf(text)) {
        const std::optional<Chord> chord = chordNamed(word);
        if (!chord) text.fail(fmt::format("'{}' is no chord", word));
        chords.push_back(*chord);
    }
    return chords;
}

MusicLine readLine(const Data& text) {
    MusicLine line;
    for (const std::string& word : wordsOf(text)) {
        const int step = line.steps++;
        if (word == ".") continue;
        // The length counts from the stroke's own step, so a hold takes in a rest before it: in
        // "E4 . -" the note lasts 3 steps. A hold with no stroke before it falls through and fails
        // as a note.
        if (word == "-" && !line.strokes.empty()) {
            line.strokes.back().steps = step + 1 - line.strokes.back().step;
            continue;
        }
        const std::optional<Stroke> stroke = strokeNamed(word);
        if (!stroke) text.fail(fmt::format("'{}' is no note", word));
        line.strokes.emplace_back(*stroke).step = step;
    }
    return line;
}

// A named note ignores both arguments. In octave 3 a root of C is key 48, and one of G is 48 - 12
// + 7 = 43.
std::vector<int> Stroke::keys(const Chord& chord, int octave) const {
    if (key) return {*key};
    // Roots from G up lie below the octave's C, so that a line keeps to one register.
    const int base = 12 * (octave + 1) - (chord[0] >= 7 ? 12 : 0);
    // A triad has no seventh, so degree 7 gives its root an octave up.
    const int seventh = chord.size() > 3 ? chord[3] : chord[0] + 12;
    const std::map<int, int> byDegree{{1, chord[0]}, {3, chord[1]},      {5, chord[2]},
                                      {7, seventh},  {8, chord[0] + 12}, {9, chord[1] + 12}};
    std::vector<int> found;
    for (int degree : degrees) found.push_back(base + byDegree.at(degree));
    return found;
}

float frequencyOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

}  // namespace vesk
