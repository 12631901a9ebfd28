// The study played through its art: the dark room across a restart, the machine's last button, the maze, and
// what the close-ups keep of what the player did in them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "episodes/room1/episode.h"
#include "playtest/reach.h"
#include "support/game.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Steps of the route.
constexpr int skySeen = 3;
// Route steps, not listed in their order: the drawer's gears at 6 come before the banner at 12.
constexpr int bannerSeen = 12;
constexpr int drawerGearsTaken = 6;
constexpr int leverPulled = 9;
constexpr int fuseMended = 10;
constexpr int starsPlaced = 18;
constexpr int jarEmptied = 14;
constexpr int doorKeyTaken = 19;

// Each test gets a fixture of its own, and so a fresh game that holds only this episode. The tests
// reach their starting point by playing the route up to a named step and then leave it with taps
// of their own.
class Study : public testing::Test {
protected:
    void playTo(int step) { game.playRoute(Room{1}, step); }
    // What is checked after this comes from what the game kept over the restart, not from clips
    // that were still running.
    void restartAndContinue() { game.run("key; restart; continue 1"); }

    struct Tapped {
        std::vector<std::string> said;    ///< What the press said that the tap brings up.
        std::set<std::string> drawnFrom;  ///< The library symbols whose pictures are drawn after it.
    };
    // Splits a tap into its press and its release, so that a test can compare what the press
    // announced with what is drawn once the tap has run its course.
    Tapped tapWithAFingerDown(std::string_view path) {
        const Point point = playtest::target(game.root(), path).point;
        Stage& stage = game.app().stage();
        stage.press(point);
        // Read while the finger is still down: this is the announcement of the press, before the
        // release has acted.
        Tapped tapped{.said = stage.pressedShows()};
        stage.release(point);
        // What the release starts has to run out first, or the drawing would be taken halfway
        // through.
        game.settle();
        for (const DrawCommand& command : stage.drawing()) {
            // A draw command can hold other things than a picture; for those get_if gives null and
            // they are passed over.
            if (const auto* picture = std::get_if<const Picture*>(&command.what)) {
                // A library symbol's pictures are in `group/name.pictures`.
                const std::filesystem::path file = (*picture)->file;
                // The folder and the stem make the symbol's name: `room1/mv12.pictures` becomes
                // `room1/mv12`, the form that `said` uses. The set folds repeated pictures of one
                // symbol into one entry.
                tapped.drawnFrom.insert(file.parent_path().filename().string() + "/" + file.stem().string());
            }
        }
        return tapped;
    }

    Game game{{room1::episode()}};
};

TEST_F(Study, TheClocksHatchIsShutAgainOnEveryVisitAndTheRoomShowsItShut) {
    playTo(skySeen);
    game.run("room");
    EXPECT_TRUE(game.holds("at mv1.<ClockCase> 2")) << "knob down and pendulum aside, hatch shut";
    game.run("tap mv1");
    // Going in again finds the door tappable, so the hatch can be opened anew on this visit.
    EXPECT_TRUE(game.holds("at mv1.dd b2 and reachable mv1.door"));
}

TEST_F(Study, TheOpenedSafeHasItsOwnViewAndTheAlcoveShowsItOpen) {
    playTo(skySeen);
    // Five, nine and three taps on c1, c2 and c3 open the safe.
    game.run("room; tap mv10; tap mc1; tap c1 x5; tap c2 x9; tap c3 x3");
    EXPECT_TRUE(game.holds("at mc1 b2 and reachable object5"));
    game.run("back");
    EXPECT_TRUE(game.holds("at mv10 2 and at mc1 b3 and reachable object5"))
        << "the crank is taken from either";
    game.run("tap object5");
    EXPECT_TRUE(game.holds("taken 5 and inner 1 and at mc1 b3"));
    // Leaves for the room and comes back, to see that the safe stays open and the crank does not
    // return.
    game.run("room; tap mv10");
    EXPECT_TRUE(game.holds("at mc1 b3 and not reachable object5"));
}

TEST_F(Study, TheWoundBirdSinksBetweenVisitsAndRisesAgain) {
    playTo(bannerSeen);
    game.run("room; tap mv10; tap mc2");
    // Flag 11 is still set although the bird is back on frame 1: the sinking undoes the picture,
    // not the progress. Nine taps then lead from frame 1 to frame 10.
    EXPECT_TRUE(game.holds("at ButtonMc 1 and flag 11"));
    game.run("tap ButtonMc x9");
    EXPECT_TRUE(game.holds("at ButtonMc 10"));
}

TEST_F(Study, TheRoomKeepsTheCabinetsStarsOnceTheShutterHasDropped) {
    playTo(starsPlaced);
    game.run("room");
    for (const char* star :
         {"Symbol26copy4_67", "Symbol26copy5_69", "Symbol26copy6_70", "Symbol26copy7_68"}) {
        EXPECT_TRUE(game.holds(std::string{"at mv6.<"} + star + "> a3")) << star;
    }
}

TEST_F(Study, TheLeverStaysUpUntilTheTorchAndTheFuseAreAtHand) {
    playTo(drawerGearsTaken);
    game.run("room; tap mv4; select 2; tap mv4.mc; select 5; tap mv4.mc; tap mv4.object4");
    game.run("room; tap mv10; tap mc3; select 4; tap mc3.mc");
    // The `&` lets the next command start without waiting for this one to play out. Without it the
    // warning could be over before it is looked at.
    game.run("tap mc3.door &");
    game.run("wait 200 &");
    // Frame 1 is where the warning clip rests, so any other frame means that it is playing.
    EXPECT_FALSE(game.holds("at TxtMcClip 1")) << "the warning should be showing";
    game.run("wait 5000");
    EXPECT_TRUE(game.holds("flag 7 and not flag 8 and reachable mc3.door"));

    // Fetches the torch, object6, which was still wanting. The same tap on mc3.door now sets flag
    // 8 and brings on the dark.
    game.run("room; tap mv14; select 2; tap mv14.mc; tap mv14.object6");
    game.run("room; tap mv10; tap mc3; tap mc3.door");
    EXPECT_TRUE(game.holds("flag 8 and reachable BlackMc.mc"));
}

TEST_F(Study, TheBeamFindsTheFuseBoxWithTheBlownFuseAndTheSpareStaysIn) {
    playTo(leverPulled - 1);
    // The box has three pictures: 1 before the lever is pulled, 2 with the blown fuse, 3 once it
    // is mended.
    EXPECT_TRUE(game.holds("at mv12.<Symbol105_15> 1"));
    playTo(leverPulled);
    EXPECT_TRUE(game.holds("at mv12.<Symbol105_15> 2"));
    playTo(fuseMended);
    EXPECT_TRUE(game.holds("at mv12.<Symbol105_15> 3"));
}

TEST_F(Study, ABeamOrAnItemSaysAtItsPressWhatItsTapBringsUp) {
    playTo(leverPulled);
    // The torch has to be used on the dark before mh1 can be tapped.
    game.run("select 6; tap BlackMc.mc");
    Tapped fuseBox = tapWithAFingerDown("mh1");
    EXPECT_THAT(fuseBox.said, ElementsAre("room1/mv12"));
    // A superset is enough, since the rest of the scene is drawn along with the symbols announced.
    EXPECT_THAT(fuseBox.drawnFrom, IsSupersetOf(fuseBox.said));

    playTo(fuseMended);
    // Besides saying nothing, this tap leaves the torch selected, which the next tap on BlackMc.mc
    // uses without a select of its own.
    EXPECT_THAT(tapWithAFingerDown("pannals.md6").said, IsEmpty()) << "the torch is only selected";
    game.run("tap BlackMc.mc");
    Tapped lever = tapWithAFingerDown("mh2");
    EXPECT_THAT(lever.said, ElementsAre("room1/cupboard"));
    EXPECT_THAT(lever.drawnFrom, IsSupersetOf(lever.said));

    game.playRoute(Room{1}, doorKeyTaken);
    Tapped tag = tapWithAFingerDown("pannals.md10");
    // ElementsAre also fixes the order: the page comes before its window.
    EXPECT_THAT(tag.said, ElementsAre("window/page2", "game/window"));
    EXPECT_THAT(tag.drawnFrom, IsSupersetOf(tag.said));
}

TEST_F(Study, AContinuedGameIsStillDark) {
    playTo(leverPulled);
    restartAndContinue();
    EXPECT_TRUE(game.holds("at BlackMc b1 and reachable BlackMc.mc"));
    EXPECT_FALSE(game.holds("reachable mv10"));
}

TEST_F(Study, TheBeamIsWhereTheTorchLeftIt) {
    playTo(fuseMended);
    game.run("select 6; tap BlackMc.mc");
    // Asserted, not expected: without the beam on mh2 the checks after the restart would mean
    // nothing.
    ASSERT_TRUE(game.holds("reachable mh2"));
    restartAndContinue();
    // The torch is not selected again after the restart, so b5 and the way to mh2 must come from
    // what was kept.
    EXPECT_TRUE(game.holds("at BlackMc b5 and reachable mh2"));
    game.run("tap mh2; tap door1");
    EXPECT_TRUE(game.holds("flag 10 and inner 3"));
}

TEST_F(Study, TheMendedFuseBoxStaysShutAndGivesOneTorch) {
    playTo(fuseMended);
    EXPECT_TRUE(game.holds("held 6 and finished 12 and at BlackMc b1"));
    restartAndContinue();
    EXPECT_TRUE(game.holds("held 6 and at BlackMc b1 and reachable BlackMc.mc"));
    EXPECT_FALSE(game.holds("at mv12 2"));
}

TEST_F(Study, ABackPressDuringTheLastMachineButtonStillRunsIt) {
    playTo(jarEmptied);
    game.run("room; tap mv5");
    // Uses item 1 as many times as it takes to set flag 272, so the test does not depend on that
    // number.
    game.run("while not flag 272: select 1; tap mv5.mc");
    game.run("tap p1; tap p2; tap p3; tap p4; tap p5");
    // The last button is left running, and the back press lands at (922, 500) after a wait of 250,
    // in the middle of its run. Flag 28 must be set all the same.
    game.run("tap p6 &");
    game.run("wait 250 &");
    game.run("tap 922 500");
    EXPECT_TRUE(game.holds("flag 28"));
}

TEST_F(Study, MazeArrowsShowOnlyForAChosenBallAndOnlyWhereItCanGo) {
    playTo(starsPlaced);
    game.run("room; tap mv6; tap mv6.door");
    // No ball is chosen yet, so none of the four arrows may be tapped.
    for (const char* arrow : {"d1", "d2", "d3", "d4"}) {
        EXPECT_FALSE(game.holds(std::string{"reachable mv6.ArrowClip."} + arrow)) << arrow;
    }
    game.run("tap mv6.c3");
    EXPECT_TRUE(game.holds("reachable mv6.ArrowClip.d4"));
    EXPECT_FALSE(game.holds("reachable mv6.ArrowClip.d2 or reachable mv6.ArrowClip.d3"));
    game.run("tap mv6.ArrowClip.d4");
    // The arrow just used must go too, as the ball cannot go the same way again from its new cell.
    EXPECT_FALSE(game.holds("reachable mv6.ArrowClip.d1 or reachable mv6.ArrowClip.d4"));
}

/// A view that waits for an item, reached after some steps of the route, and the hint page that it sets.
struct Task {
    // With 0 the task is reached from a new game, without any step of the route.
    int routeSteps;
    // Commands run from the room view.
    const char* reaching;
    // Compared both with the document's Frm and with the frame that the hint clip shows.
    int page;
};

TEST(StudyHints, EveryTaskOffersTheHintButtonAndItShowsTheTasksPage) {
    for (const Task& task : {
             Task{0, "tap mv4", 1},
             Task{0, "tap mv14", 1},
             Task{0, "tap mv5", 3},
             Task{0, "tap mv6", 4},
             Task{0, "tap mv10; tap mc3", 7},
             Task{0, "tap mv11", 8},
             Task{0, "tap mv13", 9},
             Task{3, "tap mv4; select 2; tap mv4.mc", 2},
             Task{leverPulled, "select 6; tap BlackMc.mc; tap mh1", 10},
             Task{19, "open 10; close; tap mv7; tap c5; tap c8; tap c3; tap c7; tap c6; tap c4", 5},
         }) {
        SCOPED_TRACE(task.reaching);
        // A new game for each task, so that a page set by one cannot pass for that of the next.
        Game game{{room1::episode()}};
        game.run("new 1");
        game.playRoute(Room{1}, task.routeSteps);
        game.run("room");
        EXPECT_FALSE(game.holds("reachable HintClip.mc")) << "the room view has no task of its own";
        game.run(task.reaching);
        // The page is set by reaching the view, before the hint button is touched.
        EXPECT_EQ(game.document().state.Frm, task.page);
        game.run("tap HintClip.mc");
        EXPECT_TRUE(game.holds("at HintMcClip " + std::to_string(task.page)));
        game.run("tap <Symbol3copy18_70>");
        EXPECT_TRUE(game.holds("at HintMcClip end"));
    }
}

// The last row of the table above also goes through mv7, but its page 5 is there only after six
// presses on the keypad; opening the keypad alone sets nothing.
TEST(StudyHints, TheKeypadSetsNoPageAndOffersNoButton) {
    Game game{{room1::episode()}};
    game.run("new 1; tap mv7");
    EXPECT_FALSE(game.holds("reachable HintClip.mc"));
}

}  // namespace
}  // namespace tarsel
