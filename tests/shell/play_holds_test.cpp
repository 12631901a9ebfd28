/*
 * Measures the score and the countdown over three seconds to tell whether play runs, stands still
 * or runs too fast. The table of holds gives the commands that begin and end each one, and the
 * tests apply them singly, nested and repeatedly to a game that the fixture has started. The last
 * tests cover what the countdown displays and how a save is restored or set aside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bare_rooms.h"

namespace tarsel {
namespace {

/// Something that holds play, and how it is undone.
struct Hold {
    const char* name;
    const char* begin;
    const char* end;
    bool device;  ///< A platform event, which may overlap with an overlay.
};

constexpr Hold holds[]{
    {"the sound settings", "tap mute_btn", "tap cls", false},
    {"the home confirmation", "tap hm_btn", "tap hmeno_Btn", false},
    {"the walkthrough offer", "tap walk_btn", "tap vidNo_Btn", false},
    {"the background", "deactivate", "activate", true},
    {"a lost connection", "network down", "network up", true},
};

class PlayHolds : public testing::Test {
protected:
    // Each test begins in a running game of episode 1.
    PlayHolds() { game.run("new 1"); }

    /// How far the score and the countdown move in three seconds.
    std::pair<int, double> motion() {
        // A reference, so the reading after the wait sees the live document; a copy would report
        // no motion.
        const EpisodeDocument& episode = game.document();
        const int score = episode.score;
        const double countdown = episode.timeCnt;
        game.run("wait 3000");
        // The countdown falls, so it is subtracted the other way round and both numbers are
        // positive while play runs.
        return {episode.score - score, countdown - episode.timeCnt};
    }

    void expectRunning(const std::string& after) {
        EXPECT_EQ(motion(), std::make_pair(21, 3.0))
            << "after " << after << ": 7 points and 1 second a second";
    }
    void expectHeld(const std::string& during) {
        EXPECT_EQ(motion(), std::make_pair(0, 0.0)) << "during " << during;
    }

    BareRooms art;
    Game game{{}, {}, art};
};

TEST_F(PlayHolds, EachHoldStopsTheScoreAndTheCountdownAndTheyResumeOnceAfterwards) {
    expectRunning("a new game");
    for (const Hold& hold : holds) {
        game.run(hold.begin);
        expectHeld(hold.name);
        game.run(hold.end);
        // The same game goes on to the next hold, so a timer left over from one would also upset
        // the measurements that follow.
        expectRunning(hold.name);
    }
}

TEST_F(PlayHolds, OverlappingHoldsResumePlayOnlyWhenTheLastEnds) {
    // An overlay covers the buttons of the others, so it overlaps only with platform events.
    for (const Hold& outer : holds) {
        for (const Hold& inner : holds) {
            // Pairs a hold with a different platform event: three overlays with two events each,
            // and the two events in either order, make eight pairs.
            if (&outer == &inner || !inner.device) continue;
            const std::string both = std::string{outer.name} + " and " + inner.name;
            game.run(outer.begin);
            game.run(inner.begin);
            expectHeld(both);
            // The inner hold ends first, and play must not start while the outer one lasts.
            game.run(inner.end);
            expectHeld(std::string{outer.name} + " alone");
            game.run(outer.end);
            expectRunning(both);
        }
    }
}

TEST_F(PlayHolds, RepeatedStartsNeverRunATimerTwice) {
    // The binding pass and the title page start timers too; a replay of the episode's pages must not add any.
    game.run("tap hm_btn; tap hmeno_Btn; tap hm_btn; tap hmeno_Btn; deactivate; activate; activate");
    expectRunning("starts on starts");
    game.run("tap hm_btn; tap hmeyes_Btn; continue 1");
    expectRunning("home and continue");
}

TEST_F(PlayHolds, TheCountdownShowsItsFigureOnlyOverTheGame) {
    EXPECT_EQ(game.clip("Ads.SampTxt").text(), "480") << "from the first moment, not after a second";
    game.run("wait 2000");
    EXPECT_EQ(game.clip("Ads.SampTxt").text(), "478");
    game.run("tap hm_btn; tap hmeyes_Btn");
    EXPECT_FALSE(game.clip("Ads.SampTxt").visible);
    EXPECT_EQ(game.clip("Ads.SampTxt").text(), "");
}

TEST_F(PlayHolds, HomeSavesTheGameAndContinueRestoresIt) {
    game.run("wait 2000; tap hm_btn; tap hmeyes_Btn");
    EXPECT_TRUE(game.holds("page select"));
    const SavedGame saved = fromRecord(game.memory.flushed.at("TARSELBY1"));
    EXPECT_EQ(saved.document.score, 14);

    game.run("restart; continue 1");
    EXPECT_EQ(game.document().score, 14);
    EXPECT_TRUE(game.holds("page main"));
}

TEST_F(PlayHolds, ADamagedSaveIsSetAsideAndTheEpisodeStartsAfresh) {
    game.run("key");
    // A reference into the store itself, so the change below is what the next launch finds. at()
    // throws if the key command saved nothing.
    Record& saved = game.memory.flushed.at("TARSELBY1");
    saved.at("score") = StoredValue{std::string{"a lot"}};

    game.run("restart; new 1");
    ASSERT_EQ(game.memory.damage.size(), 1u);
    // The report has to name the key whose value was damaged.
    EXPECT_NE(game.memory.damage.front().find("score"), std::string::npos) << game.memory.damage.front();
    EXPECT_EQ(game.document().score, 0);
}

}  // namespace
}  // namespace tarsel
