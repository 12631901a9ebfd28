// The workshop's room view follows each stage of a repair, and a continued game shows the same.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episodes/room6/episode.h"
#include "support/game.h"

namespace tarsel::room6 {
namespace {

struct Stage {
    const char* play;  ///< From the room, back to the room.
    const char* shows;
};

class RoomViews : public testing::Test {
protected:
    /// Plays each stage and checks the room view after it, then after a save, a restart and a continue.
    void follow(const std::vector<Stage>& stages) {
        for (const Stage& stage : stages) {
            game.run(std::string{"room; "} + stage.play + "; room");
            EXPECT_TRUE(game.holds(stage.shows)) << "after: " << stage.play;
            game.run("key; restart; continue 6; room");
            EXPECT_TRUE(game.holds(stage.shows)) << "after a continue, after: " << stage.play;
        }
    }

    Game game{{episode()}};
};

TEST_F(RoomViews, TheTileCabinetEmptiesAsItsPairsAreCleared) {
    game.playRoute(Room{6}, 1);
    const char* const plain =
        "tap a1; tap a2; tap a3; tap a4; tap a5; tap a6; tap a7; tap a8; tap a9; tap a10; "
        "tap a11; tap a12; tap a13; tap a14";
    const std::string cleared = std::string{"tap mv80; "} + plain;
    follow({
        {"tap mv80; tap door", "at mv80.<Symbol409_202> 2 and at <StarPairView> 1 and at <KeyPairView> 1"},
        {cleared.c_str(), "at mv80.<Symbol409_202> 3 and at <StarPairView> 1 and at <KeyPairView> 1"},
        // The key's pair can go first: the star's stays.
        {"tap mv80; tap a17; tap a18", "at <StarPairView> 1 and at <KeyPairView> 2"},
        {"tap mv80; tap a15; tap a16", "at <StarPairView> 2 and at <KeyPairView> 2"},
    });
}

TEST_F(RoomViews, TheSwitchboardShowsEachBoltSpannerAndSwitch) {
    game.playRoute(Room{6}, 16);
    follow({
        {"tap mv73; select 77; tap dd.mc", "at <SwitchboardView> 2"},
        {"tap mv73; select 79; tap dd.mc", "at <SwitchboardView> 3"},
        {"tap mv73; select 79; tap dd.mc", "at <SwitchboardView> 4"},
        {"tap mv73; select 80; tap dd.mc", "at <SwitchboardView> 5"},
        {"tap mv73; select 80; tap dd.mc", "at <SwitchboardView> 6 and at <SwitchView1> 1"},
        // Switches are thrown in any order, and each shows its own.
        {"tap mv73; tap d3", "at <SwitchView3> 2 and at <SwitchView1> 1 and at <SwitchView4> 1"},
        {"tap mv73; tap d4; tap d1; tap d2",
         "at <SwitchView1> 2 and at <SwitchView2> 2 and at <SwitchView3> 2 and at <SwitchView4> 2"},
    });
}

}  // namespace
}  // namespace tarsel::room6
