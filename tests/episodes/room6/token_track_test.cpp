/*
 * Checks how five tokens are dealt onto a track of cups and moved along it; a Deal lists the cup
 * of token 1 first. deal takes its random numbers from a function, so fixed ones make the result
 * predictable. The last test searches breadth-first out from the solved track, keyed by slotsOf,
 * then looks up each possible deal in the distances found.
 */
#include "episodes/room6/token_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace tarsel::room6 {
namespace {

TokenTrack::Deal sorted(TokenTrack::Deal deal) {
    std::ranges::sort(deal);
    return deal;
}

TokenTrack::Deal slotsOf(const TokenTrack& track) {
    TokenTrack::Deal slots{};
    for (int token = 1; token <= TokenTrack::tokenCount; ++token) slots.at(token - 1) = track.slotOf(token);
    return slots;
}

TEST(TokenTrack, DealsEachOfTheFirstFiveCupsOnce) {
    // Each draw returns the same number, so a deal that left used cups in the choice would repeat
    // one.
    for (const double u : {0.0, 0.1, 0.124, 0.125, 0.37, 0.5, 0.62, 0.875, 0.999}) {
        const TokenTrack track = TokenTrack::deal([u] { return u; });
        EXPECT_EQ(sorted(slotsOf(track)), (TokenTrack::Deal{1, 2, 3, 4, 5})) << u;
    }
}

TEST(TokenTrack, DrawsTheOuterCupsHalfAsOften) {
    // With five cups left the index is u * 4 rounded, halves up: 0 below 1/8, 4 from 7/8.
    struct Case {
        double u;
        int firstSlot;
    };
    // For example 0.374 * 4 = 1.496 rounds to index 1, cup 2, while 0.375 * 4 = 1.5 goes up to
    // index 2, cup 3. The two end indexes get a span of 1/8 each, the three between them 1/4.
    for (const auto [u, firstSlot] :
         {Case{0.124, 1}, Case{0.125, 2}, Case{0.374, 2}, Case{0.375, 3}, Case{0.874, 4}, Case{0.875, 5}}) {
        std::vector<double> draws{u, 0, 0, 0, 0};
        // The counter n lives in the lambda, and at() throws if deal asks for a sixth number.
        const TokenTrack track = TokenTrack::deal([&draws, n = 0]() mutable { return draws.at(n++); });
        EXPECT_EQ(track.slotOf(1), firstSlot) << u;
    }
}

TEST(TokenTrack, MovesOnlyAlongTheGrooveIntoFreeCups) {
    const TokenTrack track{{7, 6, 14, 10, 1}};
    struct Case {
        int from, to;
        bool allowed;
    };
    for (const auto [from, to, allowed] : {
             Case{7, 8, true},    // into the siding
             Case{7, 6, false},   // taken
             Case{7, 14, false},  // taken
             Case{14, 13, true},  // round the bend
             Case{10, 9, true},   // into the dead end
             Case{10, 11, true},  //
             Case{1, 2, true},    //
             Case{1, 3, false},   // two cups away
             Case{6, 5, true},    //
             Case{2, 3, false},   // no token there
             Case{8, 7, false},   // nor there
             Case{14, 8, false},  // the siding only joins the junction
         }) {
        EXPECT_EQ(track.canMove(from, to), allowed) << from << " to " << to;
    }
}

TEST(TokenTrack, IsSolvedWithTokensOneToFiveInCupsNineToThirteen) {
    TokenTrack track{{9, 10, 11, 12, 14}};
    EXPECT_FALSE(track.solved());
    track.move(14, 13);
    EXPECT_TRUE(track.solved());
    // The right cups are not enough: here tokens 1 and 2 have changed places.
    EXPECT_FALSE(TokenTrack({10, 9, 11, 12, 13}).solved());
}

TEST(TokenTrack, EveryDealCanBeSolvedInFortyToAHundredMoves) {
    // Moves can be undone, so a search out from the goal measures every deal's distance to it.
    const TokenTrack goal{{9, 10, 11, 12, 13}};
    std::map<TokenTrack::Deal, int> distance{{slotsOf(goal), 0}};
    std::queue<TokenTrack> open;
    open.push(goal);
    while (!open.empty()) {
        const TokenTrack track = open.front();
        open.pop();
        const int steps = distance.at(slotsOf(track));
        for (int token = 1; token <= TokenTrack::tokenCount; ++token) {
            const int from = track.slotOf(token);
            for (const int to : TokenTrack::neighbours(from)) {
                if (!track.canMove(from, to)) continue;
                TokenTrack next = track;
                next.move(from, to);
                // emplace fails for a position already reached, by a way no longer than this one,
                // so each is queued once.
                if (distance.emplace(slotsOf(next), steps + 1).second) open.push(next);
            }
        }
    }

    // next_permutation must start from ascending order to pass through all 5! = 120 deals; it
    // reports not found after the last.
    TokenTrack::Deal deal{1, 2, 3, 4, 5};
    int deals = 0;
    do {
        ++deals;
        const auto found = distance.find(deal);
        ASSERT_NE(found, distance.end()) << "a deal cannot be solved";
        EXPECT_GE(found->second, 40);
        EXPECT_LE(found->second, 100);
    } while (std::ranges::next_permutation(deal).found);
    EXPECT_EQ(deals, 120);
}

}  // namespace
}  // namespace tarsel::room6
