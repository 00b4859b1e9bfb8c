/*
 * Walks one game through a series of scenes and checks which node tagged "music" is left after
 * each change, what clip it plays and how loud. The helpers look the node up afresh on each call,
 * so they follow whichever player is current. Kinds are told apart by component: UpDownVolume,
 * UpDownVolume60 or Roadhunt::RDHGlobalMusic.
 */
#include "game/career/audio/music_player.h"
#include "game/career/boot/navigation.h"
#include "game/common/preference_keys.h"
#include "game/minigames/chase/mode_interface.h"
#include "support/game_test.h"

namespace vesk {
namespace {

/// The one music player as the scenes hand it on: its kind, its clip and its volume.
class MusicHandOver : public GameTest {
protected:
    void enter(const std::string& name, float seconds = 3.5f) {
        game.loadSceneNow(name);
        run(seconds);
    }
    std::vector<Ref<Node>> players() const { return scene.findAllTagged("music"); }
    AudioSource& source() const { return *scene.findTagged<AudioSource>("music"); }
    // Compares the clip with what the resource store returns for the name, so it relies on
    // repeated requests giving equal handles. It needs a tagged player to exist, since source()
    // dereferences the lookup.
    bool plays(const char* clip) const {
        return source().isPlaying() && source().clip == game.resources.get<AudioClip>(clip);
    }
    float volume() const { return game.prefs.getFloat(pref::musicVolume); }
};

TEST_F(MusicHandOver, TheWorkshopPlaysItsOwnTuneAtTheFullMusicVolume) {
    enter("menu");
    enter("garage", 0.4f);
    ASSERT_EQ(players().size(), 1u);
    EXPECT_TRUE(plays("construction"));
    EXPECT_FLOAT_EQ(source().volume, volume());
    returnToMenu(game, {});
    // The return to the menu takes several frames, so the scene's name is polled for up to 5 s
    // before the tune is checked.
    ASSERT_TRUE(runUntil([&] { return scene.name() == "menu"; }, 5));
    run(1.1f);
    EXPECT_TRUE(plays("menu"));
}

TEST_F(MusicHandOver, AfterTheFinaleTheLevelSelectBringsThePlayerBack) {
    enter("menu");
    enter("level60");
    // level60 leaves no player at all, so whatever plays in the next scene must have been brought
    // by that scene.
    EXPECT_TRUE(players().empty());
    enter("levels");
    ASSERT_EQ(players().size(), 1u);
    EXPECT_TRUE(players().front()->get<UpDownVolume60>());
    EXPECT_TRUE(plays("menu"));
    EXPECT_FLOAT_EQ(source().volume, volume());
    enter("menu");
    // The player from the level select outlives the change, and the menu adds no second one beside
    // it.
    ASSERT_EQ(players().size(), 1u);
    EXPECT_TRUE(players().front()->get<UpDownVolume60>());
}

TEST_F(MusicHandOver, TheFirstLevelAfterTheFinaleBringsItBackToo) {
    enter("level60");
    enter("level61");
    ASSERT_EQ(players().size(), 1u);
    EXPECT_TRUE(players().front()->get<UpDownVolume60>());
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(MusicHandOver, WhereThePlayerStillPlaysTheLaterCopiesGo) {
    for (const char* name : {"menu", "levels", "level61", "miniGame3", "menu"}) {
        enter(name);
        ASSERT_EQ(players().size(), 1u) << name;
        EXPECT_TRUE(players().front()->get<UpDownVolume>()) << name;
        EXPECT_FALSE(players().front()->get<UpDownVolume60>()) << name;
    }
}

TEST_F(MusicHandOver, TheChaseKeepsItsOwnMusicThroughARestartAndIntoTheMenu) {
    enter("miniGame3");
    ASSERT_EQ(players().size(), 1u);
    const Ref<Node> kept = players().front();
    EXPECT_TRUE(kept->get<Roadhunt::RDHGlobalMusic>());
    EXPECT_TRUE(plays("MusicMG3"));
    for (const char* name : {"miniGame3", "minigames"}) {
        enter(name);
        // One matcher holding the kept node checks two things at once: there is a single player,
        // and it is the same node as before.
        EXPECT_THAT(players(), testing::ElementsAre(kept)) << name;
    }
    returnToMenu(game, {});
    ASSERT_TRUE(runUntil([&] { return scene.name() == "menu"; }, 5));
    run(1);
    EXPECT_THAT(players(), testing::ElementsAre(kept));
    // Only the node is kept. Its clip has changed from MusicMG3 to the menu's.
    EXPECT_TRUE(plays("menu"));
}

}  // namespace
}  // namespace vesk
