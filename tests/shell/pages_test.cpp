/*
 * Follows the player between pages: the title page's sound switches, a second game after the
 * ending, and the button to the next episode. The fixture jumps to the ending instead of solving
 * an episode, and the tests then tap through the pages and compare sounds, score and countdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bare_rooms.h"

namespace tarsel {
namespace {

class Pages : public testing::Test {
protected:
    /// What the episode's ending does once it has played.
    void finish() {
        // Moves the episode's clip straight to its end page, so no puzzle has to be solved first;
        // an episode must already be loaded.
        game.document().clip.gotoAndStop("finalpages");
        game.run("wait");
    }

    // Counts over the whole list of played sounds, so a test compares two readings.
    long buttonSounds() const { return std::ranges::count(game.sounds.played, "Button"); }

    BareRooms art;
    Game game{{}, {}, art};
};

TEST_F(Pages, TheSoundSwitchesSilenceMusicAndEffectsUntilTheEpisodeIsLeft) {
    game.run("new 1; tap hm_btn; tap hmeyes_Btn; tap m1");
    ASSERT_TRUE(game.holds("page title"));

    game.run("tap mute_btn; tap bg_snd; tap e_snd; tap cls");
    // Frame 2 of a switch means off and frame 1 means on.
    EXPECT_TRUE(game.holds("at bg_snd 2 and at e_snd 2"));
    const long before = buttonSounds();
    game.run("tap play_btn");
    EXPECT_EQ(buttonSounds(), before) << "the new game's button is an effect";
    EXPECT_EQ(game.sounds.looping, "") << "the game opens silent";

    game.run("tap mute_btn; tap bg_snd; tap cls");
    EXPECT_EQ(game.sounds.looping, "bgSound") << "switched on again, the music starts";

    game.run("tap hm_btn; tap hmeyes_Btn");
    EXPECT_TRUE(game.holds("at bg_snd 1 and at e_snd 1")) << "the next visit starts with both on";
}

TEST_F(Pages, AnotherGameAfterTheEndCountsTheScoreButNotTheCountdown) {
    game.run("new 1; wait 2000");
    finish();
    EXPECT_EQ(game.clip("total_txt").text(), "14");

    game.run("tap again_btn; tap next_btns");
    ASSERT_TRUE(game.holds("page main"));
    const double countdown = game.document().timeCnt;
    game.run("wait 3000");
    // The score starts again from 0: three seconds at 7 points make 21, where going on from 14
    // would give 35.
    EXPECT_EQ(game.document().score, 21);
    EXPECT_EQ(game.document().timeCnt, countdown);
}

TEST_F(Pages, TheNextEpisodeButtonLoadsTheFollowingEpisodeAndTheLastLeadsBackToTheSelectPage) {
    game.run("new 1");
    finish();
    game.run("tap nxtset&; wait 500&");
    EXPECT_TRUE(game.holds("page loading"));
    game.run("wait 5000");
    ASSERT_TRUE(game.holds("page title"));
    EXPECT_TRUE(game.hosts(Room{2}));

    game.run("tap hm_btn; tap hmeyes_Btn; tap m8");
    finish();
    game.run("tap nxtset; wait 5000");
    EXPECT_TRUE(game.holds("page select"));
    for (int number = 1; number <= Room::last; ++number) {
        EXPECT_TRUE(game.holds("reachable m" + std::to_string(number))) << "m" << number;
    }
}

}  // namespace
}  // namespace tarsel
