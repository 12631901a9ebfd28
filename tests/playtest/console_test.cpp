/*
 * Drives the game by text commands at three levels: single console lines, whole routes, and the
 * playtest program run as a child process. A line that fails raises a PlayError, which the tests
 * match by a part of its text. Routes are also recorded as touches and run again line by line in a
 * second game, which must end where the first did.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "episodes/all/episodes.h"
#include "playtest/route.h"
#include "scratch_folder.h"
#include "support/game.h"

namespace tarsel::playtest {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

auto failsWith(const char* text) {
    return ThrowsMessage<PlayError>(HasSubstr(text));
}

TEST(Console, ABadCommandSaysWhyAndLeavesTheGameAlone) {
    Game game;
    game.run("wait");
    // In "expect page home or bogus 1" the left side already holds, so the right side of an "or"
    // must be checked even when it cannot change the answer. "tap play_btn twice" names a clip
    // that could be tapped, so its spare word has to be noticed before the tap is made.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command \"jump\""},
        {"tap", "is missing"},
        {"tap 2000 10", "X must be a number from 0 to 960"},
        {"tap nowhere", "there is no clip nowhere"},
        {"tap play_btn twice", "\"twice\" is not expected"},
        {"new 9", "from 1 to 8"},
        {"wait nan", "must be a number"},
        {"select 1", "no episode is open"},
        {"back", "no back button"},
        {"expect page main", "does not hold"},
        {"expect page home or bogus 1", "unknown condition"},
        {"if page home tap play_btn", "needs a colon"},
        {"while page home: wait 1", "still holds after 1000 rounds"},
        {"route nowhere.route", "cannot read nowhere.route"},
    };
    // One game serves all the cases, so a command that failed halfway would show up as a page
    // other than home.
    for (const auto& [line, why] : cases) {
        EXPECT_THAT([&] { game.run(line); }, failsWith(why)) << line;
        EXPECT_EQ(game.app().page(), "home") << line;
    }
}

TEST(Console, ConditionsBindAsWrittenAndAGuardCoversTheRestOfItsLine) {
    Game game;
    // A new game stands on the intro page. As "and" binds tighter, this reads as true or (false
    // and false); the brackets in the next line turn it into true and false. "not" binds tighter
    // still, so the third is (not home) and main, which is false.
    EXPECT_TRUE(game.holds("page intro or page home and page main"));
    EXPECT_FALSE(game.holds("(page intro or page home) and page main"));
    EXPECT_FALSE(game.holds("not page home and page main"));

    // The trailing & keeps the wait from running on until the game rests, so the page is still
    // intro. The guard then fails and skips the tap as well as the wait; a guard on the wait alone
    // would let play_btn be tapped.
    game.run("wait 0 &; if page home: wait; tap play_btn");
    EXPECT_EQ(game.app().page(), "intro");
    // Without the & the wait lasts until the game has settled, and by then play_btn can be
    // reached.
    game.run("wait 0; if reachable play_btn: tap play_btn; tap next_btns  # the intro has run its course");
    EXPECT_EQ(game.app().page(), "select");
}

// The web page's folder lists what each room's view draws when its episode is new, to decode it first.
TEST(Console, PicturesListsWhatTheStageDrawsBottomFirst) {
    Game game{allEpisodes()};
    game.run("new 1");
    const auto drawn = nlohmann::json::parse(game.run("pictures"));
    ASSERT_TRUE(drawn.is_array() && !drawn.empty());
    EXPECT_THAT(drawn.front().at("file").get<std::string>(), testing::EndsWith("/room1/room.pictures"));
    EXPECT_EQ(drawn.front().at("offset"), 0);
    EXPECT_THAT([&] { game.run("pictures now"); }, failsWith("\"now\" is not expected"));
}

TEST(Console, AGameThatNeverComesToRestIsAnError) {
    Game game;
    game.run("wait");
    // A timer an hour away outlasts the patience of "wait", which must give up and name the clip
    // that holds it.
    game.clip("play_btn").after(std::chrono::hours{1}, [] {});
    EXPECT_THAT([&] { game.run("wait"); }, failsWith("Ads.play_btn is still busy"));

    // Starting again drops the pending timer, so that the second fault is met alone.
    game.run("restart");
    game.clip("Ads").inputEnabled = false;
    EXPECT_THAT([&] { game.run("wait"); }, failsWith("input stays off"));
}

TEST(Routes, AMalformedOneIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# Nothing\n", "a.route has no steps"},
        {"\ntap mv1\n", "a.route:2: a route starts with"},
        {"step One\ntap mv1\nstep Two\ndone flag 1\n", "a.route:1: the step has no \"done\""},
        {"step One\ndone flag 1\ndone flag 2\n", "a.route:3:"},
    };
    for (const auto& [text, why] : cases) {
        std::istringstream in{text};
        EXPECT_THAT([&] { Route::parse(in, "a.route"); }, failsWith(why));
    }
}

TEST(Routes, OneStopsAtAStepAndResumesFromTheSaveWithoutRepeatingAnything) {
    // Any episode's route will do, so long as it has a third step.
    std::optional<Route> found;
    for (int number = 1; number <= Room::last && !found; ++number) {
        if (exists(routeFile(Room{number}))) found = Route::read(routeFile(Room{number}));
    }
    if (!found) GTEST_SKIP() << "no episode has a route yet";
    const Route& route = *found;
    Game game{allEpisodes()};
    // The 2 counts steps, so steps[1] is the last one played and steps[2] must still be open.
    route.play(game.console, 2);
    EXPECT_TRUE(route.steps[1].isDone(game));
    EXPECT_FALSE(route.steps[2].isDone(game));

    game.run("key; restart");
    // From here on a command that reaches this hook fails the test: with both steps done in the
    // save, playing to step 2 again has nothing left to do.
    game.console.beforeCommand = [](std::string_view command) { ADD_FAILURE() << command; };
    route.play(game.console, 2);
    EXPECT_TRUE(route.steps[1].isDone(game));
}

TEST(Routes, TheirTouchesPlayedAgainByCoordinatesAndWaitsLeaveTheSameGame) {
    std::ostringstream touches;
    Game played{allEpisodes(), {.touches = &touches}};
    played.playRoute(Room{1}, 12);
    Game again{allEpisodes()};
    std::istringstream lines{touches.str()};
    for (std::string line; std::getline(lines, line);) again.run(line);
    again.settle();
    EXPECT_TRUE(again.holds("page main and flag 12 and taken 6"));
    // The saved state alone would not show a difference in timing, so the stage clocks are
    // compared too.
    EXPECT_EQ(again.app().savedGame(), played.app().savedGame());
    EXPECT_EQ(again.app().stage().now(), played.app().stage().now());
}

// The workshop's last step fixes the draws at 0.9 for the bolt's tokens; a game that drew its own there
// would not come to the end page.
TEST(Routes, TheirTouchesFixTheDrawsWhereTheRouteDidAndLetThemGoAfter) {
    std::ostringstream touches;
    Game played{allEpisodes(), {.touches = &touches}};
    played.playRoute(Room{6}, 23);
    // The leading line break in the pattern makes sure that the command starts a line of its own.
    EXPECT_THAT(touches.str(), HasSubstr("\nrandom 0.9 &\n"));
    EXPECT_THAT(touches.str(), testing::EndsWith("\nrandom off &\n"));
    Game again{allEpisodes(), {.seed = 2}};
    std::istringstream lines{touches.str()};
    for (std::string line; std::getline(lines, line);) again.run(line);
    again.settle();
    EXPECT_TRUE(again.holds("page finalpages"));
}

TEST(Program, AnswersEachLineAndExitsWithWhetherAllWentWell) {
    const ScratchFolder folder;
    const auto run = [&folder](const std::string& options, std::string_view input) {
        folder.write("in", input);
        // The program runs inside the folder, so home.png lands there too. Errors go to the same
        // file as the answers, which lets one read check both.
        const std::string command =
            "cd '" + folder.path().string() + "' && '" TARSEL_PLAYTEST "' " + options + " <in >out 2>&1";
        const int status = std::system(command.c_str());
        // An exit code exists only if the program ended by itself; -1 matches none of the expected
        // codes, so a crash fails the test.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(run("--seed 7", "# A comment\n\nwait\nstate\nshot home.png 0.5\n"), 0);
    // The comment and the blank line get no answer: five lines in, three out.
    EXPECT_EQ(folder.read("out"), "ok\nok {\"input\":true,\"page\":\"home\"}\nok\n");
    EXPECT_THAT(folder.read("home.png"), testing::StartsWith("\x89PNG"));

    // A bad command does not end the session. The wait after it is still answered, and the failure
    // shows in the exit code.
    EXPECT_EQ(run("", "jump\nwait\n"), 1);
    EXPECT_EQ(folder.read("out"), "error: unknown command \"jump\"\nok\n");

    for (const char* options : {"--bogus", "--random-value 1", "--seed 1 --random-value 0"}) {
        EXPECT_EQ(run(options, ""), 1);
        // MatchesRegex must match the whole output and neither gap may hold a line break, so the
        // refusal is exactly one line and mentions an option.
        EXPECT_THAT(folder.read("out"), MatchesRegex("tarsel-playtest: [^\n]*--[^\n]*\n"));
    }
}

}  // namespace
}  // namespace tarsel::playtest
