/*
 * Records what the mixer plays and judges it by its loudest sample and its quietest stretch. One
 * half drives a car with several engines round a level, the other listens to the menu music across
 * scene loads, fades and the switch that turns it off.
 */
#include "engine/audio/wav.h"
#include "game/common/music.h"
#include "game/common/preference_keys.h"
#include "game/vehicle/test_drive.h"
#include "support/listening.h"

namespace vesk {
namespace {

class LevelMix : public testing::TestWithParam<int> {};

// With VESK_MIX naming a folder, the recordings are left there.
TEST_P(LevelMix, TheEngineIsAlwaysHeardAndNothingClips) {
    TestDrive drive(GetParam(), TestDrive::Level{"level2"});
    Node& ears = drive.scene.create("Ears", drive.car.node());
    // The ears hang on the car's node, so they keep this place above and behind it while it
    // drives.
    ears.setLocalPosition({0, 2, -5.5f});
    drive.step();
    ears.add<AudioListener>();
    Mixer& mixer = drive.game.shared<Mixer>();
    mixer.record();
    drive.run(1);
    // Throws away the first second, so that starting up is not measured. The mixer goes on
    // recording, and later takes need no second call to record().
    mixer.takeRecording();

    drive.run(1);
    const Course& course = *drive.scene.find<Course>();
    for (int frame = 0; frame < 15 * 60; ++frame)
        drive.driveToward(course.route->at(course.route->nearest(drive.position()) + 12).position, 70);
    drive.press(Key::Up, false);
    drive.hold(Key::Down, 4);
    const Samples heard = mixer.takeRecording();
    if (const char* folder = std::getenv("VESK_MIX"))
        saveWav(heard, fmt::format("{}/car{}.wav", folder, GetParam()));
    EXPECT_LT(peakOf(heard.values), 0.7) << "there must be room for a crash";
    EXPECT_GT(quietestOf(heard), -40);

    // The counter-check: with the engine dead the level must fall below -60, which shows that the
    // engine was what kept it above -40.
    drive.car.KillEngine();
    drive.hold(Key::Space, 4);
    EXPECT_LT(quietestOf(mixer.takeRecording()), -60);
}

INSTANTIATE_TEST_SUITE_P(EachEngine, LevelMix, testing::Values(1, 4, 7, 8, 9));

class Music : public GameTest {
protected:
    Samples listenIn(const std::string& sceneName) {
        game.loadSceneNow(sceneName);
        run(3);
        mixer.record();
        run(2);
        return mixer.takeRecording();
    }

    Mixer& mixer = game.shared<Mixer>();
};

TEST_F(Music, OnePlayerGoesOnThroughTheScenesUntilItIsFadedOut) {
    EXPECT_GT(quietestOf(listenIn("menu")), -40);
    EXPECT_GT(quietestOf(listenIn("menu")), -40);
    ASSERT_EQ(scene.findAll<MusicPlayer>().size(), 1u);
    const AudioSource& source = MusicPlayer::find(game)->source();
    // Each listenIn() runs for 3 + 2 seconds, so two of them make 10. A tune restarted by the
    // second load would stand near 5.
    EXPECT_NEAR(source.time(), 10, 0.1);

    fadeOutMusic(game);
    run(1.1f);
    fadeMusic(game);
    EXPECT_FALSE(source.isPlaying());
    // A fade-out that is overtaken must not stop the new tune.
    fadeOutMusic(game);
    playFinishMusic(game);
    run(2);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Music, StaysSilentWhenSwitchedOff) {
    game.prefs.setInt(pref::musicOff, 1);
    EXPECT_LT(peakOf(listenIn("menu").values), 0.001);
    playFinishMusic(game);
    run(2);
    EXPECT_LT(peakOf(mixer.takeRecording().values), 0.001);
}

}  // namespace
}  // namespace vesk
