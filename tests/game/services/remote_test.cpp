/*
 * Checks how the game fetches short texts over HTTPS, applies them, and copes with bad or late
 * ones. A test puts pages on the fixture's server, starts a game pointed at it with against(), and
 * steps frames until the outcome shows. Pages go up before the game asks, because an unknown path
 * is answered with 404. The parsers and the case with no address are tested without a server.
 */
#include "engine/platform/device.h"
#include "game/services/ads/ads_front_end.h"
#include "game/services/https_server.h"
#include "game/services/outside.h"
#include "game/services/remote/remote_text.h"
#include "support/game_test.h"

namespace vesk {
namespace {

using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// A game whose remote texts come from a server on the loopback.
class Remote : public testing::Test {
protected:
    static Options against(const TestServer& server, const TestAuthority& trusted) {
        Options options = TestGame::options();
        options.remote = server.address();
        options.caFile = trusted.authority();
        return options;
    }

    /// Plays frames until the condition holds, for up to 20 s of real time, and checks that none of them
    /// waited for the network.
    static bool waitFor(TestGame& test, const std::function<bool()>& condition) {
        // The deadline is in real time because replies come from another thread, however fast the
        // game's own clock runs.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!condition() && Clock::now() < deadline) {
            const auto before = Clock::now();
            test.step();
            EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(200));
        }
        // Asked once more, so that a reply handled in the last frame before the deadline still
        // counts.
        return condition();
    }

    static bool logged(TestGame& test, const std::string& text) {
        return std::ranges::any_of(test.game.log.recent(),
                                   [&](const Log::Line& line) { return line.text == text; });
    }

    // Turns the callback into a return value by playing frames until it has run. If nothing comes
    // in waitFor's time, the reply carries an error, so a test fails on its text rather than on an
    // empty optional. Paths have no leading slash, since the server's address already ends in one.
    static WebReply fetch(TestGame& test, const std::string& path) {
        std::optional<WebReply> reply;
        webClient(test.game).get(test.scene.create("Asker"), path,
                                 [&](const WebReply& answer) { reply = answer; });
        waitFor(test, [&] { return reply.has_value(); });
        return reply.value_or(WebReply{.error = "no reply"});
    }

    // Static, so that openssl makes this authority once for all the tests here, while each test
    // gets a new server with no pages and its own port.
    static inline const TestAuthority authority{"Vesk test"};
    TestServer server{authority};
};

TEST_F(Remote, TheThreeTextsArriveAndTakeEffect) {
    server.serve("/Pamlo/InterShowTime.txt", " 45\n");
    server.serve("/Pamlo/PORADS77.txt", "<b>Hello</b> drivers");
    server.serve("/Pamlo/verKw.txt", "1.6\n");
    TestGame test(against(server, authority));
    // Set before the menu loads, so that the served 1.6 counts as higher and brings the prompt.
    test.game.shared<Device>().version = "1.5";
    test.game.loadSceneNow("menu");
    const auto front = GoogleMobileAdsController::instance(test.game);
    ASSERT_TRUE(waitFor(test, [&] {
        return front->delayBetweenAds == 45 && front->porText != "1" &&
               test.scene.findNamed("CanvasUpdateVer(Clone)");
    }));
    EXPECT_EQ(front->porText, "<b>Hello</b> drivers");
    // With markup off, the tags in the served text stay plain characters.
    EXPECT_FALSE(front->textPorText->markup);

    // The prompt's button opens the store page, and closes the prompt.
    test.scene.findNamed("ButtonUpdate")->send("OnPress");
    test.step();
    EXPECT_THAT(test.game.shared<Device>().openedAddresses,
                testing::ElementsAre("market://details?id=com.dravenko.vesk"));
    EXPECT_FALSE(test.scene.findNamed("CanvasUpdateVer(Clone)"));
}

TEST_F(Remote, AVersionThatIsNotHigherBringsNoPrompt) {
    // The first equals the installed version. 1.10 is read as the number 1.1, which is below 1.5,
    // although comparing part by part would put it above. The last two are not plain numbers, so
    // parseVersion gives nothing.
    for (const char* body : {"1.5", "1.10", "1.6.1", "new"}) {
        server.serve("/Pamlo/verKw.txt", body);
        TestGame test(against(server, authority));
        test.game.shared<Device>().version = "1.5";
        test.spawn("checkup: {}");
        // Waiting for the log line shows that the reply was handled; without it, the prompt would
        // be absent simply because nothing had arrived yet.
        EXPECT_TRUE(waitFor(test, [&] { return logged(test, fmt::format("verKw.txt: {}", body)); }));
        EXPECT_FALSE(test.scene.findNamed("CanvasUpdateVer(Clone)")) << body;
    }
}

// A body that is no number is told, and no body starts a line of the log of its own or reaches the terminal.
TEST_F(Remote, AHostileServersTextsCannotForgeLinesOfTheLog) {
    server.serve("/Pamlo/InterShowTime.txt", "soon\x1b[2J\nerror: forged");
    server.serve("/Pamlo/verKw.txt", "0.1\r\nerror: forged too");
    TestGame test(against(server, authority));
    Node& ads = test.spawn("GoogleMobileAdsController: {}");
    test.spawn("checkup: {}");
    // In a raw string the backslashes are literal, so the log must hold the visible characters
    // \x1b and \n in place of the escape and the line break.
    const std::string warned =
        R"(InterShowTime.txt: "soon\x1b[2J\nerror: forged" is not a whole number, so advertisements stay 30 s apart)";
    ASSERT_TRUE(waitFor(test, [&] {
        return logged(test, warned) && logged(test, R"(verKw.txt: 0.1\r\nerror: forged too)");
    }));
    EXPECT_EQ(ads.get<GoogleMobileAdsController>()->delayBetweenAds, 30);
    for (const Log::Line& line : test.game.log.recent()) {
        // Taking each byte as unsigned keeps those above 0x7f, as in UTF-8 text, from turning
        // negative and passing for control characters.
        EXPECT_FALSE(std::ranges::any_of(line.text, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            << line.text;
        // The comparison works both ways: the expected warning must have that level, and no other
        // line may. PORADS77.txt is exempt because this test does not serve it, so its request
        // fails.
        EXPECT_EQ(line.level == Log::Level::Warning,
                  line.text == warned || line.text.starts_with("PORADS77.txt"))
            << line.text;
    }
}

TEST(RemoteTexts, NumbersAreWholeOrPlainOrNone) {
    // Surrounding white space and a sign are accepted, but the whole text must be the number.
    // 99999999999 does not fit an int and gives nothing rather than a wrapped value.
    const std::pair<const char*, std::optional<int>> whole[]{
        {" 11\n", 11}, {"+12", 12}, {"-40", -40}, {"12.5", {}}, {"", {}}, {"soon", {}}, {"99999999999", {}}};
    for (const auto& [text, number] : whole) EXPECT_EQ(parseWholeNumber(text), number) << text;
    // Versions are stricter than a usual floating-point parse: a minus sign and an exponent are
    // both refused.
    const std::pair<const char*, std::optional<double>> versions[]{{"1.6\n", 1.6}, {"2", 2.0},  {"1.6.1", {}},
                                                                   {"-1", {}},     {"1e3", {}}, {"", {}}};
    for (const auto& [text, number] : versions) EXPECT_EQ(parseVersion(text), number) << text;
}

TEST_F(Remote, FailuresAreRepliesWithTheirReason) {
    // One KiB over the limit, whereas fits.txt is exactly 64 KiB and must arrive whole, so the
    // limit itself is allowed.
    server.serve("/Pamlo/big.txt", std::string(65 * 1024, 'x'));
    server.serve("/Pamlo/gone.txt", "Not here", 404);
    server.serve("/Pamlo/fits.txt", std::string(64 * 1024, 'x'));
    server.stall("/Pamlo/slow.txt");
    server.serve("/Pamlo/moved.txt", "http://127.0.0.1:9/Pamlo/fits.txt", 302);
    TestGame test(against(server, authority));
    EXPECT_THAT(fetch(test, "Pamlo/big.txt").error, HasSubstr("larger than 64 KiB"));
    EXPECT_THAT(fetch(test, "Pamlo/gone.txt").error, HasSubstr("404"));
    EXPECT_EQ(fetch(test, "Pamlo/fits.txt").text.size(), 64u * 1024);
    // Short only for the stalled request, so that a busy machine's slow handshakes do not time out the rest.
    webClient(test.game).settings().timeout = 0.5f;
    // The first letter is left out so that either capitalisation matches.
    EXPECT_THAT(fetch(test, "Pamlo/slow.txt").error, HasSubstr("imed out"));
    // The error names the scheme, so the redirect is refused for leaving HTTPS and not because
    // nothing answered at the new address.
    EXPECT_THAT(fetch(test, "Pamlo/moved.txt").error, HasSubstr("\"http\" not supported"));
}

TEST_F(Remote, AServerThatTheGameDoesNotTrustIsRefused) {
    server.serve("/Pamlo/verKw.txt", "9.9");
    const TestAuthority stranger("Stranger");
    // The server's certificate is signed by the fixture's authority. The game is given first no
    // authority file and then a stranger's, and neither vouches for it.
    for (const std::filesystem::path& trusted : {std::filesystem::path(), stranger.authority()}) {
        Options options = against(server, stranger);
        options.caFile = trusted;
        TestGame test(options);
        const WebReply reply = fetch(test, "Pamlo/verKw.txt");
        EXPECT_FALSE(reply.ok());
        EXPECT_THAT(reply.error, HasSubstr("certificate"));
    }
}

TEST_F(Remote, QuittingDoesNotWaitForARequest) {
    server.stall("/Pamlo/verKw.txt");
    const auto before = Clock::now();
    {
        // The game is destroyed at the end of this block, while the request is still stalled: the
        // server outlives it and would hold the answer for 30 s. The time limit therefore covers
        // the game's shutdown.
        TestGame test(against(server, authority));
        test.spawn("checkup: {}");
        test.run(0.5f);
    }
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(2));
}

TEST(RemoteTexts, WithNoAddressARequestOnlyLeavesALineInTheLog) {
    TestGame test;
    Node& ads = test.spawn("GoogleMobileAdsController: {}");
    test.run(0.1f);
    EXPECT_EQ(ads.get<GoogleMobileAdsController>()->delayBetweenAds, 30);
    const auto lines = test.game.log.recent();
    // The controller asks for two texts, InterShowTime.txt and PORADS77.txt, and each request
    // leaves one line that names the option.
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const Log::Line& line) { return line.text.find("--remote") != std::string::npos; }),
        2);
}

}  // namespace
}  // namespace vesk
