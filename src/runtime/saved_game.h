#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/local_store.h"
#include "runtime/state_store.h"

namespace tarsel {

/// The pages of an episode document, by their frames.
namespace document_page {
inline constexpr int title = 2;
inline constexpr int play = 3;
inline constexpr int game = 4;
inline constexpr int end = 5;
}  // namespace document_page

/// Where the countdown starts, and starts again.
inline constexpr double countdownSeconds = 480;

/// The part of an episode document that a saved game holds, as a new game has it.
struct Belongings {
    std::vector<Item> array;  ///< The items held, newest first.
    Item ans;                 ///< The item tapped last.
    int score = 0;
    double timeCnt = countdownSeconds;  ///< The countdown.
    bool gameStatus = false;            ///< The episode has been finished during this visit.

    bool operator==(const Belongings&) const = default;
};

struct SavedGame {
    Belongings document;
    Progress store;

    bool operator==(const SavedGame&) const = default;
};

/// A record that no game could have written. The message names the key.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All 118 keys of a saved game.
Record toRecord(SavedGame game);

/// Reads a record whole or not at all: throws DamagedSave for an unknown key, or a value of the wrong type,
/// length or range. What the record lacks stays as a new game has it.
SavedGame fromRecord(const Record& record);

}  // namespace tarsel
