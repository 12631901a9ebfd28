#pragma once

#include "playtest/player.h"

// Errands that take several taps. Each lets the game come to rest between its taps but not after the last,
// and throws PlayError when it cannot be done.

namespace tarsel::playtest {

enum class Start { NewGame, Continue, ContinueIfSaved };

/// Goes from anywhere to an episode's title page, and from there into its game.
void startEpisode(Player& player, Room episode, Start start);

/// Taps a held item, turning the inventory's pages as needed.
void tapItem(Player& player, Item item);
/// Taps the topmost back button.
void tapBack(Player& player);

/// Gets as near as it can to the episode's own room with nothing open and nothing selected, at rest.
void goToRoomView(Player& player);

}  // namespace tarsel::playtest
