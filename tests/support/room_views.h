#pragma once

// A room's view follows what the player does in its close-ups, and a continued game shows the same.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/game.h"

namespace tarsel {

/// Something done in the close-ups, from the room view back to it, and what the room view then shows.
struct RoomViewStage {
    const char* play;
    const char* shows;
};

/// A new game of one episode, whose room views a test follows stage by stage.
class RoomViewsTest : public testing::Test {
protected:
    RoomViewsTest(Episode episode, int number)
        : game{{std::move(episode)}}, number_{std::to_string(number)} {}

    void SetUp() override { game.run("new " + number_); }

    /// Plays each stage and checks the room view after it, then after a save, a restart and a continue.
    void follow(const std::vector<RoomViewStage>& stages) {
        for (const RoomViewStage& stage : stages) {
            game.run(std::string{"room; "} + stage.play + "; room");
            EXPECT_TRUE(game.holds(stage.shows)) << "after: " << stage.play;
            game.run("key; restart; continue " + number_ + "; room");
            EXPECT_TRUE(game.holds(stage.shows)) << "after a continue, after: " << stage.play;
        }
    }

    Game game;

private:
    std::string number_;
};

}  // namespace tarsel
