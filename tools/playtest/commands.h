#pragma once

#include <string>
#include <string_view>

#include "playtest/console.h"
#include "playtest/words.h"

namespace tarsel::playtest {

/// One command being carried out.
struct Call {
    Console& console;
    Player& player;
    Words words;         ///< What follows its name. All of it is checked before the game is touched.
    bool settles;        ///< It does not end in `&`.
    std::string answer;  ///< JSON, or empty.
};

using Command = void (*)(Call&);

/// Throws PlayError for an unknown name.
Command commandNamed(std::string_view name);

}  // namespace tarsel::playtest
