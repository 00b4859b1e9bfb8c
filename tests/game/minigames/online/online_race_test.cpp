#include "support/online_race.h"
#include "game/common/outcome.h"
#include "rooms/endpoint.h"

namespace vesk {
namespace {

struct Link {
    const char* name;
    std::chrono::milliseconds delay;
    double loss;
};

class OnlineRace : public testing::TestWithParam<Link> {
protected:
    /// The games' way to the server: straight, or through a slow and lossy relay.
    std::string address() {
        if (GetParam().delay.count() == 0 && GetParam().loss == 0) return server.address();
        relay.emplace(server.port, GetParam().delay, GetParam().loss);
        return relay->address();
    }

    RoomServer server;
    std::optional<Relay> relay;
};

TEST_P(OnlineRace, TheFirstAcrossWinsOnItsGameAndTheOtherLosesOnTheirs) {
    const std::string rooms = address();
    Racer winner(rooms), loser(rooms, 1000, 100);
    raceToTheFinish(winner, loser);

    EXPECT_TRUE(winner.scene().findTagged("Player")->get<KVT_CarControllerV3>());
    EXPECT_EQ(winner.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU WON");
    EXPECT_EQ(loser.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU LOST");
    winner.player.shot(shotFolder() / fmt::format("won-{}.png", GetParam().name));
    loser.player.shot(shotFolder() / fmt::format("lost-{}.png", GetParam().name));
    // Car 1 is of the smallest class: a win pays $500 and 50 RP, and a loss costs $250 and 25 RP.
    EXPECT_EQ(std::pair(winner.money(), winner.rp()), std::pair(500, 50));
    EXPECT_EQ(std::pair(loser.money(), loser.rp()), std::pair(750, 75));
    // Both leave the room three seconds after the line.
    EXPECT_TRUE(awaitNetwork({&winner, &loser},
                             [&] { return !winner.rooms().connected() && !loser.rooms().connected(); }));
    EXPECT_EQ(server.stop(), 0);
}

// The second to pick gets the lights first, so its car of the smallest class is across first by the clock;
// the first's, of the largest, is quicker from its own lights. Each game sees its own car across first.
TEST_P(OnlineRace, BothGamesGiveTheRaceToTheShorterTimeFromTheLights) {
    const std::string rooms = address();
    Racer quick(rooms), slow(rooms);
    quick.prefs().setInt(pref::carOwned(8), 1);
    raceToTheFinish(quick, slow, true, "8");

    EXPECT_EQ(quick.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU WON");
    EXPECT_EQ(slow.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU LOST");
    EXPECT_EQ(std::pair(quick.money(), slow.money()), std::pair(1500, 0));
}

INSTANTIATE_TEST_SUITE_P(Loopback, OnlineRace,
                         testing::Values(Link{"Straight", {}, 0},
                                         Link{"SlowAndLossy", std::chrono::milliseconds(100), 0.05}),
                         [](const auto& each) { return std::string(each.param.name); });

class OnlineTrouble : public testing::Test {
protected:
    /// Both games on the line, the lights out, and the first car rolling.
    void startRace() {
        lineUp(first, second);
        first.player.drive(true);
        runUntil(
            {&first, &second}, [] { return false; }, 2);
    }

    RoomServer server;
    Racer first{server.address()}, second{server.address()};
};

enum class Moment { Picking, ItsCarCame, Lights, Racing, AfterTheLine };

struct Leaving {
    const char* name;
    Moment moment;
    bool firstLeaves;  ///< the one whose car came first; its rival made the lights
};

class RivalLeaves : public OnlineTrouble, public testing::WithParamInterface<Leaving> {
protected:
    /// Brings the race to the moment, stepping only the games that it needs.
    void reach(Moment moment) {
        if (moment == Moment::Picking) {
            toThePicker(first, second);
        } else if (moment == Moment::ItsCarCame) {
            pickCars(first, second);
            ASSERT_TRUE(awaitNetwork({&first, &second}, [&] { return first.cars() == 2; }));
        } else if (moment == Moment::Lights) {
            pickCars(first, second);
            ASSERT_TRUE(awaitNetwork({&first, &second}, [&] {
                return first.sees("CanvasStartSvetoforOnline") && second.sees("CanvasStartSvetoforOnline");
            }));
            ASSERT_FALSE(first.level().canStartNow || second.level().canStartNow);
        } else if (moment == Moment::Racing) {
            startRace();
        } else {
            // The rival stands still and has not yet heard the time: this game waits for it.
            lineUp(first, second);
            first.player.drive(true);
            ASSERT_TRUE(runUntil(
                {&first}, [&] { return first.level().ended; }, 60));
            first.player.drive(false);
        }
    }
};

TEST_P(RivalLeaves, TheOneWhoStaysWinsAndGoesOn) {
    reach(GetParam().moment);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Racer& stays = GetParam().firstLeaves ? second : first;
    (GetParam().firstLeaves ? first : second).player.quit();
    // Decided from the moment the rival is known gone, though the win is shown only later.
    ASSERT_TRUE(awaitNetwork({&stays}, [&] { return stays.rooms().playerList().size() == 1; }));
    EXPECT_TRUE(decided(stays.game()));
    ASSERT_TRUE(awaitNetwork({&stays}, [&] { return stays.sees("CanvasOppDisconnected"); }));
    runUntil(
        {&stays}, [] { return false; }, 0.5f);
    stays.player.shot(shotFolder() / fmt::format("rival-gone-{}.png", GetParam().name));
    ASSERT_TRUE(runUntil(
        {&stays}, [&] { return stays.sees("CanvasFinishMG4"); }, 10));
    // The lights, had they been left running, would give the car back after the result.
    runUntil(
        {&stays}, [] { return false; }, 6);
    EXPECT_EQ(stays.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU WON");
    EXPECT_EQ(std::pair(stays.money(), stays.rp()), std::pair(500, 50));
    EXPECT_FALSE(stays.sees("tag:UIUPR"));
    EXPECT_FALSE(stays.sees("CanvasStartGarage"));
    stays.player.shot(shotFolder() / fmt::format("rival-left-{}.png", GetParam().name));
    stays.player.tap("CanvasFinishMG4/ButtonBack");
    EXPECT_TRUE(runUntil(
        {&stays}, [&] { return stays.scene().name() == "minigames"; }, 5));
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, RivalLeaves,
                         testing::Values(Leaving{"Picking", Moment::Picking, true},
                                         Leaving{"ItsCarCame", Moment::ItsCarCame, false},
                                         Leaving{"LightsFirst", Moment::Lights, true},
                                         Leaving{"LightsSecond", Moment::Lights, false},
                                         Leaving{"Racing", Moment::Racing, false},
                                         Leaving{"AfterTheLine", Moment::AfterTheLine, false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(OnlineTrouble, AServerThatGoesMidRaceLeavesANoticeAndAWayOut) {
    startRace();
    EXPECT_EQ(server.stop(), 0);
    for (Racer* racer : {&first, &second}) {
        ASSERT_TRUE(awaitNetwork({racer}, [&] { return racer->sees("CanvasRoomsLost"); }));
        EXPECT_EQ(racer->player.find("CanvasRoomsLost/Text").get<Label>()->text,
                  "The connection to the room server was lost.");
    }
    runUntil(
        {&first}, [] { return false; }, 1);
    first.player.shot(shotFolder() / "server-lost.png");
    first.player.tap("CanvasRoomsLost/ButtonBack");
    EXPECT_TRUE(runUntil(
        {&first}, [&] { return first.scene().name() == "minigames"; }, 5));
}

/// A stranger on the rooms: it joins the first room it finds, makes a car that never moves and lights the
/// start, and then says, or does not, that its car is across in `claim` seconds. It sends a dozen messages
/// at most, to 127.0.0.1 alone.
class Stranger {
public:
    Stranger(std::uint16_t port, std::optional<float> claim)
        : link_(rooms::Endpoint::connect("127.0.0.1", port)), claim_(claim) {}

    /// Answers what the server said; true once it has sent all it meant to.
    bool serve() {
        for (auto event = link_->poll(); event; event = link_->poll()) {
            if (event->kind == rooms::Endpoint::Event::Kind::Connected)
                send(rooms::Hello{.nickname = "Stranger"});
            if (event->kind != rooms::Endpoint::Event::Kind::Received) continue;
            const auto message = rooms::decodeToClient(event->bytes);
            if (!message) continue;
            if (std::holds_alternative<rooms::Welcome>(*message)) send(rooms::JoinLobby{});
            if (std::holds_alternative<rooms::JoinedLobby>(*message) ||
                std::holds_alternative<rooms::JoinRandomFailed>(*message))
                send(rooms::JoinRandom{});
            if (const auto* joined = std::get_if<rooms::JoinedRoom>(&*message)) lightUp(joined->actor);
        }
        return done_;
    }

private:
    void send(const rooms::ToServer& message) {
        if (++sent_ <= 12) link_->send(0, rooms::encode(message), true);
    }
    void lightUp(std::int32_t actor) {
        const std::int32_t first = actor * rooms::viewsPerActor;
        send(rooms::Instantiate{.view = first + 1, .name = "CHR", .pose = {.position = {-30, 0, 0}}});
        send(rooms::Instantiate{.view = first + 2, .name = "CanvasStartSvetoforOnline"});
        if (claim_)
            send(rooms::Instantiate{
                .view = first + 3, .name = "FinishedOnline", .pose = {.position = {*claim_, 0, 0}}});
        done_ = true;
    }

    std::unique_ptr<rooms::Endpoint> link_;
    std::optional<float> claim_;
    int sent_ = 0;
    bool done_ = false;
};

struct Claim {
    const char* name;
    std::optional<float> seconds;
};

class StrangerClaims : public testing::TestWithParam<Claim> {};

// A time that no car can drive, one that its car was never seen to drive, or none at all: the player who
// drives to the line wins, and is paid for it.
TEST_P(StrangerClaims, OnlyWhatCouldBeTrueDecides) {
    RoomServer server;
    Racer racer(server.address(), 1000, 100);
    racer.enter();
    ASSERT_TRUE(awaitNetwork({&racer}, [&] { return racer.player.canTap("CanvasStartGarage/1"); }));
    racer.player.tap("CanvasStartGarage/1");
    racer.scene().find<CountDown>()->a = 1e6f;
    Stranger stranger(server.port, GetParam().seconds);
    ASSERT_TRUE(awaitNetwork({&racer}, [&] { return stranger.serve() && racer.level().canStartNow; }));
    racer.player.drive(true);
    ASSERT_TRUE(awaitNetwork({&racer}, [&] {
        stranger.serve();
        return racer.sees("CanvasFinishMG4");
    }));
    racer.player.drive(false);
    runUntil(
        {&racer}, [] { return false; }, 1);
    EXPECT_EQ(racer.player.find("CanvasFinishMG4/Title").get<Label>()->shown(), "YOU WON");
    EXPECT_EQ(std::pair(racer.money(), racer.rp()), std::pair(1500, 150));
}

INSTANTIATE_TEST_SUITE_P(Online, StrangerClaims,
                         testing::Values(Claim{"AtOnce", 0.01f}, Claim{"Unseen", 9}, Claim{"Nothing", {}}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(OnlineRooms, AServerThatIsNotThereIsToldWithinSeconds) {
    Racer racer("127.0.0.1:" + std::to_string(freePort()));
    racer.enter();
    ASSERT_TRUE(awaitNetwork({&racer}, [&] { return racer.sees("CanvasConnecting"); }));
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(awaitNetwork({&racer}, [&] { return racer.sees("CanvasRoomsLost"); }));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    EXPECT_EQ(racer.player.find("CanvasRoomsLost/Text").get<Label>()->text,
              fmt::format("The room server {} cannot be reached.", racer.rooms().address));
}

}  // namespace
}  // namespace vesk
