/*
 * Plays tones through the mixer and checks either a sound's own clock or the recorded samples. The
 * first test does not call record(), and relies on that to show time passing without samples being
 * made. The others record first and compare levels in decibels, peaks or bends in the wave.
 */
#include "engine/audio/audio_source.h"
#include "support/game_test.h"
#include "support/listening.h"

namespace vesk {
namespace {

class Audio : public GameTest {
protected:
    /// A steady tone of one second.
    AudioSource& source(const std::string& fields = "") {
        return *spawn("AudioSource: {clip: {seconds: 1, loop: true, parts: [{tones: [{hz: 200}]}]}, " +
                      fields + "}")
                    .get<AudioSource>();
    }
    // The first 0.1 s is thrown away, so a change made just before the call does not colour the
    // measurement.
    Samples listen(float seconds) {
        run(0.1f);
        mixer.takeRecording();
        run(seconds);
        return mixer.takeRecording();
    }

    Mixer& mixer = game.shared<Mixer>();
};

TEST_F(Audio, KeepsTimeWithoutSpeakersAndMakesNoSamples) {
    AudioSource& sound = source("pitch: 2");
    sound.clip = std::make_shared<AudioClip>(1, []() -> Samples {
        ADD_FAILURE() << "nobody can hear it";
        return {};
    });
    game.clock.timeScale = 0;
    sound.play();
    run(0.25f);
    sound.pause();
    run(1);
    sound.resume();
    mixer.paused = true;
    run(1);
    // Pitch 2 turned 0.25 s into 0.5 s of the clip although game time is stopped, and neither
    // pause added to it. The next 0.3 s covers 0.6 s of clip, more than is left.
    EXPECT_NEAR(sound.time(), 0.5, 0.01);
    mixer.paused = false;
    run(0.3f);
    EXPECT_FALSE(sound.isPlaying());

    const Ref<Node> once = playSoundAt(scene, {}, sound.clip).node();
    run(1.1f);
    EXPECT_FALSE(once);
}

TEST_F(Audio, IsHeardFromItsSideAndFadesWithDistance) {
    mixer.record();
    spawn("{rotation: [0, 90, 0], AudioListener: {}}");
    AudioSource& sound =
        source("loop: true, playOnStart: true, spatialBlend: 1, minDistance: 5, maxDistance: 50");
    const auto levelAt = [&](Vec3 position, int channel) {
        sound.node().setPosition(position);
        return levelOf(listen(0.2f).values, 2, channel);
    };
    // Turned by 90 degrees, the listener faces +x, so -z lies on its right, channel 1. From 5 to
    // 20 the distance grows fourfold, and 20 * log10(4) is about 12 dB.
    EXPECT_GT(levelAt({0, 0, -5}, 1), levelAt({0, 0, -5}, 0) + 6);
    EXPECT_NEAR(levelAt({5, 0, 0}, 0) - levelAt({20, 0, 0}, 0), 12, 0.5);
    EXPECT_LT(levelAt({150, 0, 0}, 0), -90);

    mixer.volume = 0;
    EXPECT_LT(levelAt({5, 0, 0}, 0), -90);
    sound.ignoreListenerVolume = true;
    EXPECT_GT(levelAt({5, 0, 0}, 0), -20);
}

TEST_F(Audio, LoopsAndStopsWithoutAClick) {
    mixer.record();
    AudioSource& sound = source("loop: true, playOnStart: true");
    // Drops the start of the sound. What follows holds the loop seams at 1 s and 2 s, the stop and
    // the silence after it.
    listen(0);
    run(2.207f);
    sound.stop();
    run(0.3f);
    const Samples heard = mixer.takeRecording();
    float sharpest = 0;
    for (int frame = 1; frame < std::ssize(heard.values) / 2 - 1; ++frame)
        sharpest = std::max(sharpest, bendAt(heard, frame));
    EXPECT_GT(peakOf(heard.values), 0.2);
    EXPECT_LT(sharpest, 0.005);
    EXPECT_LT(quietestOf(heard), -90);
}

TEST_F(Audio, RefusesWhatIsNotANumber) {
    mixer.record();
    source("loop: true, playOnStart: true").pitch = NAN;
    EXPECT_LT(peakOf(listen(0.1f).values), 0.001);
    EXPECT_THAT(game.log.takeErrors(), testing::ElementsAre(testing::HasSubstr("not a number")));
}

}  // namespace
}  // namespace vesk
