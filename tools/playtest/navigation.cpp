/*
 * Finds the way through the app's pages by looking and tapping. The longer errands loop for a
 * bounded number of turns: let the game settle, close a panel if one can be reached, see which
 * page is up, and make the move that it calls for. No path is planned ahead, so they can begin on
 * any page they know a move for. goToRoomView builds on the other errands.
 */
#include "playtest/navigation.h"

#include <algorithm>
#include <array>
#include <string>

#include "playtest/reach.h"
#include "playtest/words.h"

namespace tarsel::playtest {
namespace {

/// No errand takes more turns than this, unless a button does nothing.
constexpr int mostTurns = 12;
constexpr int continueEnabled = 1;

/// The buttons that close what may lie over a page, from the top down.
constexpr std::array<std::string_view, 5> closeButtons{
    "watch_vid.vidNo_Btn", "HomeMc.hmeno_Btn", "mute_bg.cls", "<Symbol3copy18_70>", "GameClip.Close_btn"};

void tapAndSettle(Player& player, std::string_view path) {
    player.tap(target(player.root(), path).point);
    player.settle();
}

/// Says whether there was a panel to close.
bool closePanel(Player& player) {
    // Stops at the first button that can be tapped, so one call closes one panel; the callers loop
    // to find the next.
    return std::ranges::any_of(closeButtons, [&player](std::string_view path) {
        if (!findTarget(player.root(), path)) return false;
        tapAndSettle(player, path);
        return true;
    });
}

std::optional<Point> backButton(Player& player) {
    // Listeners come topmost first, and one that no tap can reach is passed over for the next.
    for (Clip* clip : listeners(player.root())) {
        if (clip->name() != "Down_btn") continue;
        if (const auto point = reach(*clip)) return point;
    }
    return std::nullopt;
}

void goToTitlePage(Player& player, Room episode) {
    for (int turn = 0; turn < mostTurns; ++turn) {
        player.settle();
        const std::string_view page = player.app().page();
        // Starts the turn over, because the page read above may be out of date once a panel has
        // closed.
        if (closePanel(player)) continue;
        if (page == "title" && player.hosts(episode)) return;
        if (page == "home") {
            tapAndSettle(player, "play_btn");
        } else if (page == "preselect") {
            tapAndSettle(player, "next_btns");
        } else if (page == "select") {
            tapAndSettle(player, "lmc.m" + std::to_string(episode.number));
        } else if (page == "loading") {
            player.tap(stageRect.centre());  // Loading waits while the app is in the background.
        } else {
            tapAndSettle(player, "hm_btn");
            tapAndSettle(player, "hmeyes_Btn");
        }
    }
    throw PlayError("taps do not lead to the title page from the page " + inQuotes(player.app().page()));
}

}  // namespace

void startEpisode(Player& player, Room episode, Start start) {
    goToTitlePage(player, episode);
    const bool saved = player.document().clip.child("loadbtn").frame() == continueEnabled;
    if (start == Start::Continue && !saved) {
        throw PlayError("episode " + std::to_string(episode.number) + " has no saved game");
    }
    // ContinueIfSaved without a save falls back to play_btn, and NewGame takes play_btn even when
    // there is a save.
    const std::string_view button = saved && start != Start::NewGame ? "loadbtn" : "play_btn";
    // Looked up inside the episode's own clip, because the home page has a play_btn as well.
    player.tap(target(player.document().clip, button).point);
    if (player.app().page() != "main") throw PlayError(std::string{button} + " did not start the game");
}

void tapItem(Player& player, Item item) {
    const std::string number = std::to_string(item.number);
    if (!player.game().inventory.holds(item)) throw PlayError("item " + number + " is not held");
    const std::string path = "pannals.md" + number;
    for (int turn = 0; turn < mostTurns && !findTarget(player.root(), path); ++turn) {
        const Clip* clip = findClip(player.root(), path);
        if (!clip) break;
        // The arrows are named for the way that the strip moves.
        const double y = clip->stagePosition().y;
        if (y > target(player.root(), "pannals.Up_Arr").point.y) {
            tapAndSettle(player, "pannals.Up_Arr");
        } else if (y < target(player.root(), "pannals.Down_Arr").point.y) {
            tapAndSettle(player, "pannals.Down_Arr");
        } else {
            // The item lies between the arrows, so moving the strip cannot help; the target call
            // below finds a last sliver of it or says what is in the way.
            break;
        }
    }
    player.tap(target(player.root(), path).point);
}

void tapBack(Player& player) {
    const auto point = backButton(player);
    if (!point) throw PlayError("no back button can be reached");
    player.tap(*point);
}

void goToRoomView(Player& player) {
    for (int turn = 0; turn < mostTurns; ++turn) {
        player.settle();
        if (closePanel(player)) continue;
        if (player.app().page() != "main") return;
        if (!player.game().inOwnRoom()) {
            // Without a save this throws, where ContinueIfSaved would quietly begin a new game.
            startEpisode(player, player.document().episode.room, Start::Continue);
        } else if (const auto point = backButton(player)) {
            player.tap(*point);
        } else if (const auto item = player.game().inventory.selected()) {
            tapItem(player, *item);
        } else {
            return;
        }
    }
    // Reached only when the turns run out: the last tap may still have to come to rest, while the
    // returns above follow a settle.
    player.settle();
}

}  // namespace tarsel::playtest
