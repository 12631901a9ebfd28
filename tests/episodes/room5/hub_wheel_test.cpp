/*
 * Plays a token puzzle in which a first tap picks up a token and a second tap moves it or lets it
 * go. Small cases check the rules, then shortestTaps searches breadth-first over copies of the
 * wheel, and the last test replays the tap lists it returns. A move is therefore two taps, made on
 * a wheel with nothing selected.
 */
#include "episodes/room5/hub_wheel.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace tarsel::room5 {
namespace {

using Outcome = HubWheel::Outcome;

HubWheel after(std::initializer_list<int> taps) {
    HubWheel wheel;
    for (const int cell : taps) wheel.tap(cell);
    return wheel;
}

TEST(HubWheel, EveryMoveGoesIntoTheHubOrOutOfIt) {
    HubWheel wheel;
    EXPECT_TRUE(wheel.canMove(1, HubWheel::hub));
    EXPECT_FALSE(wheel.canMove(1, 8)) << "two spoke cells are not joined";
    EXPECT_FALSE(wheel.canMove(8, HubWheel::hub)) << "cell 8 starts empty";

    // Tap 3 picks up token 3 and the hub tap moves it, which leaves cell 3 as free as cell 8.
    wheel = after({3, HubWheel::hub});
    EXPECT_EQ(wheel.tokenOn(HubWheel::hub), 3);
    EXPECT_FALSE(wheel.tokenOn(3));
    EXPECT_FALSE(wheel.canMove(1, HubWheel::hub)) << "the hub is taken";
    EXPECT_FALSE(wheel.canMove(HubWheel::hub, 1)) << "cell 1 is taken";
    EXPECT_TRUE(wheel.canMove(HubWheel::hub, 8));
    EXPECT_TRUE(wheel.canMove(HubWheel::hub, 3));
}

TEST(HubWheel, ASecondTapThatIsNoMoveLetsGoAndPicksUpNothing) {
    struct Case {
        const char* what;
        std::vector<int> taps;
    };
    for (const Case& c : {Case{"the same token again", {1, 1}}, Case{"another token", {1, 2}},
                          Case{"a free spoke cell", {1, 8}}}) {
        HubWheel wheel;
        for (const int cell : c.taps) wheel.tap(cell);
        EXPECT_FALSE(wheel.selected()) << c.what;
        EXPECT_EQ(wheel, HubWheel{}) << c.what << " moved a token";
    }
    // Had the second tap picked up token 2, this third tap would be the same token again and would
    // let it go.
    HubWheel wheel = after({1, 2});
    EXPECT_TRUE(std::holds_alternative<HubWheel::Selected>(wheel.tap(2))) << "the third tap picks up";
}

TEST(HubWheel, AFreeCellTappedFirstDoesNothing) {
    HubWheel wheel;
    EXPECT_TRUE(std::holds_alternative<HubWheel::Nothing>(wheel.tap(HubWheel::hub)));
    EXPECT_FALSE(wheel.selected());
}

/// The fewest taps that lead from the start to each arrangement, found by trying every move.
std::map<std::vector<int>, std::vector<int>> shortestTaps() {
    const auto key = [](const HubWheel& wheel) {
        std::vector<int> tokens;
        for (int cell = 1; cell <= HubWheel::cellCount; ++cell) {
            tokens.push_back(wheel.tokenOn(cell).value_or(0));
        }
        return tokens;
    };
    // The map is also the record of arrangements already seen; the start needs no taps.
    std::map<std::vector<int>, std::vector<int>> taps{{key(HubWheel{}), {}}};
    std::queue<HubWheel> open;
    open.emplace();
    while (!open.empty()) {
        const HubWheel wheel = open.front();
        open.pop();
        for (int from = 1; from <= HubWheel::cellCount; ++from) {
            for (int to = 1; to <= HubWheel::cellCount; ++to) {
                if (!wheel.canMove(from, to)) continue;
                HubWheel next = wheel;
                next.tap(from);
                next.tap(to);
                std::vector<int> path = taps.at(key(wheel));
                path.insert(path.end(), {from, to});
                // emplace keeps a path that is already there. The queue yields shorter paths
                // first, so that one is no longer than this, and queueing new arrangements alone
                // lets the search end.
                if (taps.emplace(key(next), path).second) open.push(next);
            }
        }
    }
    return taps;
}

TEST(HubWheel, IsSolvedByTheEngravedGoalInTwelveMovesAtBest) {
    const auto taps = shortestTaps();
    const std::vector<int> goal{5, 0, 1, 6, 2, 3, 0, 4};
    ASSERT_TRUE(taps.contains(goal));
    const std::vector<int>& path = taps.at(goal);
    // Each move adds a from tap and a to tap, so 12 moves are 24 taps.
    EXPECT_EQ(path.size(), 2 * 12);

    HubWheel wheel;
    for (std::size_t k = 0; k < path.size(); ++k) {
        EXPECT_FALSE(wheel.solved()) << "after " << k << " taps";
        wheel.tap(path[k]);
    }
    EXPECT_TRUE(wheel.solved());
    int solvedArrangements = 0;
    // Each solved arrangement adds 1, so a total of 1 means that no reachable arrangement but the
    // goal counts as solved.
    for (const auto& [tokens, way] : taps) {
        HubWheel replayed;
        for (const int cell : way) replayed.tap(cell);
        solvedArrangements += replayed.solved();
    }
    EXPECT_EQ(solvedArrangements, 1);
}

}  // namespace
}  // namespace tarsel::room5
