/*
 * Turns one seeded generator into commands for the game. A turn may select an item, then makes a
 * gesture aimed by a weighted draw among the clips that listen, and goes back into the episode if
 * that led out of it. A run repeats only if the draws keep their order, so an added or moved draw
 * changes all that follow it.
 */
#include "support/monkey.h"

#include <algorithm>

#include "playtest/reach.h"

namespace tarsel {
namespace {

constexpr int longestDrag = 250;
constexpr int longestPauseMs = 700;

std::string words(Point point) {
    return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

/// Outside a game, all that listens is as likely as the rest.
int weightOf(const Clip& clip, const GameClip* game) {
    // The weight is a number of lots: one scene clip against one panel clip is drawn 16 times in
    // 18.
    if (!game || clip.name() == "SkipBtn" || clip.name() == "Left_btn" || !clip.within(game->clip)) return 1;
    return clip.within(game->clip.child("pannals")) ? 2 : 16;
}

}  // namespace

void Monkey::act() {
    // Read before the gesture, which may leave the episode that has to be continued.
    const int episode = game_.document().episode.room.number;
    if (oneIn(4)) selectAnyItem();
    if (game_.app().page() != "main") return;
    wander();
    if (!game_.app().episode()) game_.run("continue " + std::to_string(episode));
}

void Monkey::wander() {
    if (oneIn(3)) {
        game_.run(gesture() + " &");
        game_.run("wait " + std::to_string(below(longestPauseMs)) + " &");
    } else {
        game_.run(gesture());
    }
}

std::string Monkey::gesture() {
    const Point point = oneIn(12) ? anyPoint() : likelyPoint();
    if (!oneIn(8)) return "tap " + words(point);
    // Each offset is from -250 to 249, or 0 a third of the time, which gives straight drags too.
    const auto offset = [this] { return oneIn(3) ? 0.0 : below(2 * longestDrag) - longestDrag; };
    return "drag " + words(point) + " " + words(point + Point{offset(), offset()});
}

Point Monkey::anyPoint() {
    return {1.0 * below(static_cast<int>(stageRect.w)), 1.0 * below(static_cast<int>(stageRect.h))};
}

Point Monkey::likelyPoint() {
    const GameClip* const game = game_.app().page() == "main" ? &game_.game() : nullptr;
    std::vector<Clip*> lots;
    for (Clip* clip : playtest::listeners(game_.root())) {
        lots.insert(lots.end(), weightOf(*clip, game), clip);
    }
    while (!lots.empty()) {
        Clip* const clip = lots[below(lots.size())];
        if (const auto point = playtest::reach(*clip)) return *point;
        // Takes out all the clip's lots, so each failed try leaves fewer clips and the loop ends.
        std::erase(lots, clip);
    }
    return anyPoint();
}

void Monkey::selectAnyItem() {
    const std::vector<Item>& held = game_.document().array;
    if (held.empty()) return;
    const std::string item = std::to_string(held[below(held.size())].number);
    // An item that is at work is hidden, and a panel may cover the inventory.
    if (game_.root().busy() || !game_.holds("reachable pannals.Up_Arr")) return;
    game_.run("select " + item);
}

}  // namespace tarsel
