// The observatory's room view follows what the player does in the close-ups, also off the route's order,
// and a continued game shows the same.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "episodes/room8/episode.h"
#include "support/room_views.h"

namespace tarsel::room8 {
namespace {

// The entries passed to follow are played in order on one game, each giving commands and the
// frames that the room's clips must show afterwards.
class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 8) {}

    /// Where the stage, as drawn now, shows the pale blue or white of a star disc's line and stars.
    std::vector<bool> pale() {
        const Image& image = game.console.screenshot(1);
        // One entry for each stage pixel, row after row, so the point x, y is at y * 960 + x.
        std::vector<bool> pale(960 * 540);
        for (int y = 0; y < 540; ++y)
            for (int x = 0; x < 960; ++x) {
                const Pixel p = *image.at(x, y);
                // Red, green and blue are taken from bits 16, 8 and 0. All three must be bright,
                // with blue the brightest, so darker or warmer colours do not count.
                pale[y * 960 + x] = (p >> 16 & 0xff) > 140 && (p >> 8 & 0xff) > 160 && (p & 0xff) > 200;
            }
        return pale;
    }
};

// The discs spring home whenever the player steps back, so the cabinet's glass shows each of them as the
// close-up opens on it: every pale point of a disc there has its like at the same place of the small disc.
TEST_F(RoomViews, TheCabinetShowsEachStarDiscAsItsCloseUpOpensOnIt) {
    game.run("room; tap mv85; tap mc26");
    // The picture is taken at once on opening, before any disc is turned, because that is the
    // position the cabinet has to show.
    const std::vector<bool> closeUp = pale();
    game.run("back");
    ASSERT_TRUE(game.holds("at mc26 1"));
    const std::vector<bool> cabinet = pale();
    for (int disc = 0; disc < 9; ++disc) {
        // The nine discs lie three to a row. Disc index 5 is in column 2 of row 1, so its centre
        // is at 600, 270 in the close-up and at 410, 250 in the cabinet.
        const int bigX = 360 + disc % 3 * 120, bigY = 150 + disc / 3 * 120;
        const int smallX = 250 + disc % 3 * 80, smallY = 150 + disc / 3 * 100;
        int points = 0, matched = 0;
        for (int dy = -44; dy <= 44; ++dy)
            for (int dx = -44; dx <= 44; ++dx) {
                // Only points inside a circle of radius 44 count, so nothing from outside the disc
                // or from its neighbours is compared.
                if (dx * dx + dy * dy > 44 * 44 || !closeUp[(bigY + dy) * 960 + bigX + dx]) continue;
                ++points;
                // The small disc is drawn at .62 of the size, so an offset of 44 becomes 27.28 and
                // is rounded to 27.
                const int x = smallX + static_cast<int>(std::lround(dx * .62));
                const int y = smallY + static_cast<int>(std::lround(dy * .62));
                bool near = false;
                // A neighbour one pixel away is accepted too, since scaling and rounding can shift
                // a thin line by that much.
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx) near = near || cabinet[ny * 960 + nx];
                matched += near;
            }
        // Without a least number of points, a disc that shows nothing pale could pass with hardly
        // anything compared.
        EXPECT_GT(points, 150) << "pale points of disc " << disc + 1 << " in the close-up";
        // More than four fifths must match: of 200 points, at least 161. The rest allows for edges
        // that blend differently at the smaller size.
        EXPECT_GT(matched, points * 8 / 10) << "of disc " << disc + 1 << "'s " << points << " pale points";
    }
}

// Opening the case shows both needles, and each view then changes only for its own needle. The
// right one is taken first to prove that neither depends on the other.
TEST_F(RoomViews, TheInstrumentCaseShowsEachNeedleUntilItIsTaken) {
    follow({
        {"tap mv82; tap mv82.c1; tap mv82.c2; tap mv82.c3",
         "at <Symbol502_212> 2 and at <CaseNeedleLeftView> 1 and at <CaseNeedleRightView> 1"},
        // The right one can go first: the left stays in the tray.
        {"tap mv82; tap arrow2Num", "at <CaseNeedleLeftView> 1 and at <CaseNeedleRightView> 2"},
        {"tap mv82; tap arrow1Num", "at <CaseNeedleLeftView> 2 and at <CaseNeedleRightView> 2"},
    });
}

// The first check comes before any action, so a view that started out at frame 2 would not pass
// unnoticed.
TEST_F(RoomViews, TheCoatShowsTheEyepieceInItsPocketUntilItIsTaken) {
    EXPECT_TRUE(game.holds("at <EyepieceInPocket> 1"));
    follow({{"tap mv83; tap object88", "at <EyepieceInPocket> 2"}});
}

// The needle and the papers are changed in separate visits, so taking the needle must leave the
// papers at frame 1.
TEST_F(RoomViews, TheChartDeskShowsItsNeedleUntilTakenAndTheTracingOnTopOnceSwapped) {
    EXPECT_TRUE(game.holds("at <NeedleOnDesk> 1 and at <PapersOnDesk> 1"));
    follow({
        {"tap mv89; tap arrow3Num", "at <NeedleOnDesk> 2 and at <PapersOnDesk> 1"},
        {"tap mv89; tap p1", "at <PapersOnDesk> 2"},
    });
}

// Both the discs and the compasses go through three frames: untouched, solved with the medallion
// showing, and medallion taken. Solving one puzzle must not move the other's view.
TEST_F(RoomViews, TheCabinetShowsItsJoinedDiscsAndItsCompassesAndEachMedallionUntilTaken) {
    game.playRoute(Room{8}, 5);
    follow({
        {"tap mv85; tap mc26; tap mc26.c1 x3; tap mc26.c2 x4; tap mc26.c3 x5; tap mc26.c4 x6; tap mc26.c6 "
         "x5; "
         "tap mc26.c7 x3; tap mc26.c8 x4; tap mc26.c9 x5",
         "at <DiscsInRoom> 2 and at <CompassesInRoom> 1"},
        {"tap mv85; tap picon1Num", "at <DiscsInRoom> 3"},
    });
    game.playRoute(Room{8}, 12);
    // The first entry sets a single needle, which shows on one of the two checked clips only. The
    // second entry sets three more and turns all four dials, which solves the compasses.
    follow({
        {"tap mv85; tap mc27; select 87; tap mc27.mc",
         "at <Symbol34copy6_226> 2 and at <Symbol35copy5_227> 1 and at <CompassesInRoom> 1"},
        {"tap mv85; tap mc27; select 87; tap mc27.mc; select 87; tap mc27.mc; select 87; tap mc27.mc; "
         "tap mc27.c1 x3; tap mc27.c2 x1; tap mc27.c3 x5; tap mc27.c4 x7",
         "at <CompassesInRoom> 2"},
        {"tap mv85; tap picon2Num", "at <CompassesInRoom> 3"},
    });
}

// The eyepiece stays in the telescope while the tray goes on from frame 2, holding the planet, to
// frame 3, empty.
TEST_F(RoomViews, TheTelescopesTrayHoldsThePlanetThatDropsFromTheTubeUntilItIsTaken) {
    game.playRoute(Room{8}, 6);
    follow({
        {"tap mv88; select 88; tap mv88.mc", "at <EyepieceInTelescope> 2 and at <PlanetInTray> 2"},
        {"tap mv88; tap round2Num", "at <PlanetInTray> 3"},
    });
}

// The needle is taken before the planet, so each view has to follow its own item and not the order
// of the taps.
TEST_F(RoomViews, TheGlobeStandsOpenOnItsPlanetAndNeedleUntilTheyAreTaken) {
    game.playRoute(Room{8}, 9);
    follow({
        {"tap mv86; select 95; tap mv86.mc",
         "at <Symbol514_260> 2 and at <GlobePlanetView> 1 and at <GlobeNeedleView> 1"},
        {"tap mv86; tap arrow4Num", "at <GlobePlanetView> 1 and at <GlobeNeedleView> 2"},
        {"tap mv86; tap round3Num", "at <GlobePlanetView> 2 and at <GlobeNeedleView> 2"},
    });
}

// Only the second shutter is opened. Both planets appear in their cradles, but only the second can
// be spun, so only the second card turns to frame 2 while the first shutter stays at frame 1.
TEST_F(RoomViews, TheOrreryShowsEachShutterPlanetAndCardAsItsCloseUpLeavesThem) {
    game.playRoute(Room{8}, 10);
    follow({
        {"tap mv91; tap s2",
         "at <OrreryShutterView1> 1 and at <OrreryShutterView2> 2 and at <OrreryShutterView3> 1 and at "
         "<PlanetInCradle1> 1 and at <OrreryCardView2> 1"},
        // The first planet goes behind the shutter still shut, the second behind the open one and is spun.
        {"tap mv91; select 90; tap mv91.mc; select 90; tap mv91.mc; tap w2",
         "at <PlanetInCradle1> 2 and at <OrreryShutterView1> 1 and at <PlanetInCradle2> 2 and at "
         "<OrreryCardView1> 1 and at <OrreryCardView2> 2 and at <OrreryCardView3> 1"},
    });
}

// The bulb alone gives frame 2. Frame 3 needs the seven lamps, each tapped once in this order.
TEST_F(RoomViews, TheBeaconShowsItsBulbThenItsLitLampsAndTheClocksOnTheDome) {
    game.playRoute(Room{8}, 14);
    follow({
        {"tap mv87; select 93; tap mv87.mc", "at <BeaconAlight> 2"},
        {"tap mv87; tap c6; tap c2; tap c4; tap c7; tap c5; tap c1; tap c3", "at <BeaconAlight> 3"},
    });
}

// After both medallions are set, the arrow taps add up to 25 moves, with arr1 for down, arr2 for
// up, arr3 for right and arr4 for left. That is the fewest with which the star board can be
// solved.
TEST_F(RoomViews, TheWallCaseShowsTheBulbInItsHollowUntilItIsTaken) {
    game.playRoute(Room{8}, 13);
    follow({
        {"tap mv93; tap mv93.door; select 89; tap mv93.mc; select 89; tap mv93.mc; tap arr2 x5; tap arr3 x2; "
         "tap arr4; tap arr2; tap arr4; tap arr1; tap arr4; tap arr2 x2; tap arr3 x3; tap arr1; tap arr3; "
         "tap arr2; tap arr1; tap arr3; tap arr4 x3",
         "at <Symbol533_266> 3 and at <WallBulbView> 1"},
        {"tap mv93; tap object93", "at <WallBulbView> 2"},
    });
}

}  // namespace
}  // namespace tarsel::room8
