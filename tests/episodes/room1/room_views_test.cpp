// The study's room view follows what the player takes in its close-ups, also off the route's order, and a
// continued game shows the same.

#include <gtest/gtest.h>

#include "episodes/room1/episode.h"
#include "support/room_views.h"

namespace tarsel::room1 {
namespace {

class RoomViews : public RoomViewsTest {
protected:
    RoomViews() : RoomViewsTest(episode(), 1) {}
};

TEST_F(RoomViews, TheDeskKeepsItsFuseAndGearOnItsLedgeUntilEachIsTaken) {
    game.run("room");
    EXPECT_TRUE(game.holds("at <DeskFuseView> 1 and at <DeskGearView> 1"));
    follow({
        {"tap mv4; tap mv4.wheel2Num", "at <DeskFuseView> 1 and at <DeskGearView> 2"},
        {"tap mv4; tap mv4.object3", "at <DeskFuseView> 2 and at <DeskGearView> 2"},
    });
}

}  // namespace
}  // namespace tarsel::room1
