/*
 * Listens to the game's sounds as numbers: loudness, the seam between end and start, pitch, and
 * the message for a mistyped note.
 */
#include "support/game_test.h"
#include "support/listening.h"

namespace vesk {
namespace {

using Sounds = GameTest;

TEST_F(Sounds, EachIsAudibleUnclippedAndJoinsItselfOrEndsInSilence) {
    const std::vector<std::string> names = game.resources.names("sounds");
    for (const std::string& name : names) game.resources.get<AudioClip>(name)->prepare();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples& samples = game.resources.get<AudioClip>(name)->samples();
        EXPECT_LE(peakOf(samples.values), 0.95);
        EXPECT_GT(levelOf(samples.values), -40);
        // The seam must not stand out from what lies around it.
        float around = 0.002f;
        // Negative frames count from the end. Starting at 2 leaves out the frames next to the
        // seam, which would otherwise excuse themselves.
        for (int frame = 2; frame < 300; ++frame)
            around = std::max({around, bendAt(samples, frame), bendAt(samples, -1 - frame)});
        EXPECT_LE(std::max(bendAt(samples, -1), bendAt(samples, 0)), 1.3 * around);
    }
}

TEST_F(Sounds, NotesAreInTune) {
    // The 3 is a step of the chord: the third of D minor is F, at 174.6 Hz.
    for (const auto& [notes, hz] : {std::pair{"A4 -", 440.f}, {"Bb2 -", 116.5f}, {"3 -", 174.6f}}) {
        const Asset<AudioClip> clip = game.resources.get<AudioClip>(Data::parse(fmt::format(
            "{{seconds: 1, chords: Dm, parts: [{{tones: [{{}}], hold: 1, notes: '{}'}}]}}", notes)));
        const std::vector<float>& values = clip->samples().values;
        int rises = 0;
        // A tone crosses zero upwards once a period, so over one second the count is its
        // frequency.
        for (std::size_t i = 1; i < values.size(); ++i) rises += values[i - 1] < 0 && values[i] >= 0;
        EXPECT_NEAR(rises, hz, 1.5) << notes;
    }
}

TEST_F(Sounds, AMistakeNamesItsLineAndWord) {
    const auto load = [&] {
        game.resources.get<AudioClip>(Data::parse("seconds: 1\nparts: [{notes: C4 H4}]", "tune.yaml"));
    };
    // C4 on the same line is valid, so the message must pick out H4.
    EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::StartsWith("tune.yaml:2: 'H4'")));
}

}  // namespace
}  // namespace vesk
