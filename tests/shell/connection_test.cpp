/*
 * Plays short scripts to see how a lost connection holds play, how its pop-up comes and goes, and
 * that play then runs at its normal rate again. The tests compare the score or the countdown
 * before and after a wait: a timer left stopped shows too small a change, and one started twice
 * too large a change.
 */
#include <gtest/gtest.h>

#include "bare_rooms.h"

namespace tarsel {
namespace {

class Connection : public testing::Test {
protected:
    bool popUpShown() { return game.clip("Ads.popUp").visible; }

    BareRooms art;
    // Members are built in order of declaration, so art has to stand above the game built from it.
    Game game{{}, {}, art};
};

TEST_F(Connection, ALossShowsThePopUpAndHoldsPlayUntilTheNetworkReturns) {
    game.run("new 1; network down");
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(game.sounds.looping, "");
    const int score = game.document().score;
    game.run("wait 3000");
    EXPECT_EQ(game.document().score, score);

    game.run("network up");
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(game.sounds.looping, "bgSound");
    game.run("wait 1000");
    EXPECT_EQ(game.document().score, score + 7);
}

TEST_F(Connection, ALossThatEndsWithinMomentsShowsNoPopUp) {
    game.run("new 1; network down &");
    game.run("network up &");
    game.run("wait 100");
    EXPECT_FALSE(popUpShown()) << "its only button quits, so it must never stand over a working network";
}

TEST_F(Connection, ThePopUpsOkSavesTheGameBeforeItQuits) {
    game.run("new 1; wait 2000; network down; tap okBtn");
    EXPECT_TRUE(game.lifecycle.hasQuit);
    // Read from the flushed store, not the running game: two seconds at 7 points make 14.
    EXPECT_EQ(fromRecord(game.memory.flushed.at("TARSELBY1")).document.score, 14);
}

TEST_F(Connection, ALossAndReturnOnTheTitlePageLeavesNothingToResumeLater) {
    game.run("new 1; tap hm_btn; tap hmeyes_Btn; continue 1; tap hm_btn; tap hmeyes_Btn");
    game.run("tap m1");
    game.run("while not page title: wait 100");
    // No game is in play here, so the end of a hold must not leave a start behind; two running
    // timers would later add 14 instead of 7.
    game.run("network down; network up; deactivate; activate");
    game.run("continue 1");
    const int score = game.document().score;
    game.run("wait 1000");
    EXPECT_EQ(game.document().score, score + 7);
}

TEST_F(Connection, ANewGameAfterHomeAndNoOnTheTitlePageCountsDown) {
    game.run("new 1; tap hm_btn; tap hmeyes_Btn; tap m1; while not page title: wait 100");
    game.run("tap hm_btn; tap hmeno_Btn; tap play_btn");
    ASSERT_TRUE(game.holds("page main"));
    const double countdown = game.document().timeCnt;
    game.run("wait 2000");
    EXPECT_EQ(game.document().timeCnt, countdown - 2);
}

}  // namespace
}  // namespace tarsel
