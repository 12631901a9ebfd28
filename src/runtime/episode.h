#pragma once

#include <functional>
#include <memory>

#include "runtime/numbers.h"

namespace tarsel {

class GameClip;
class Library;

/// Where the engine gives a room a say. Any of these may be left empty.
struct RoomHooks {
    using Hook = std::function<void(GameClip&)>;

    Hook entered;         ///< The room has just been made; a saved close-up is not open again yet.
    Hook closingInner;    ///< A back press is about to close the inner close-up `IMClip`.
    Hook closingCloseUp;  ///< A back press is about to close the close-up `MClip`.
    Hook wentBack;        ///< A back press has done its work.
};

/// `Tarsel1` .. `Tarsel8`: what sets one episode apart from the others.
struct Episode {
    Room room;
    std::shared_ptr<const Library> clips;  ///< The code of the room's clips.
    RoomHooks hooks;
};

}  // namespace tarsel
