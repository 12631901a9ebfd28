#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/local_store.h"
#include "runtime/numbers.h"
#include "timeline/clip_ref.h"

namespace tarsel {

/// The part of a state store that a saved game holds, as a new game has it.
struct Progress {
    Progress();

    Marks<Flag> HitProcessArr;   ///< The progress flags.
    Marks<Hotspot> CompleteArr;  ///< Hotspots that do not open: finished, or still locked.
    Marks<Inner> ICompleteArr;   ///< The same for inner close-ups.
    Marks<Item> objectTakeArr;   ///< Items taken. For a counted item: held just now.
    Marks<Rung> LadderArr;       ///< Rungs placed.
    Marks<Room> LevelSelectArr;  ///< Rooms whose way has been opened.
    int LadderCount = 0;

    /// `wheel1Num` and its kin: whether a part has been picked up.
    bool& pickedUp(Part part) { return parts.at(static_cast<std::size_t>(part.kind)).at(part.number - 1); }
    /// `wheelCount` and its kin: how many parts are held.
    int& count(Counted kind) { return counts.at(static_cast<std::size_t>(kind)); }
    std::array<std::array<bool, mostParts>, countedKindCount> parts{};
    std::array<int, countedKindCount> counts{};

    // Where the player stands.
    int lastFrame = 0;               ///< The document's frame for continue.
    int subFrame = 0;                ///< The room on show.
    int cframe = 1;                  ///< The room in which a close-up was last opened.
    int TopCount = 0;                ///< The number of the open close-up, or 0.
    int TopCount1 = 0;               ///< The number of the open inner close-up, or 0.
    int idNum = 0;                   ///< The open close-up's child index before it was raised.
    int idNum1 = 0;                  ///< The same for the open inner close-up.
    int minNum = 0, maxNum = 0;      ///< The room's hotspots.
    int InminNum = 0, InmaxNum = 0;  ///< Its second run of hotspots, where it has one.
    int IminNum = 0, ImaxNum = 0;    ///< The inner close-ups of the open close-up.
    bool downPressed = false;        ///< A close-up is open.
    int Frm = 0;                     ///< The hint page of the task last seen, or 0.

    // The item use under way.
    bool OClipSelect = false;  ///< The inventory has been touched since the last use.
    bool MClipSelect = false;  ///< A target has been tapped.
    bool MClipFound = false;
    bool arraySelect = false;  ///< The selected item has a row in the item target table...
    int arrayNum = 0;          ///< ...namely this one.
    int MCNum = 0;             ///< The slot that was tapped, in a target with several.
    std::string ClipPressed;   ///< The content that was tapped, "dd" or "ee", in a close-up with both.

    // The study's dark room.
    bool ButtonPressed = false;  ///< The lights are out.
    bool ZoomPressed = false;    ///< A close-up has been opened from the dark.
    std::string LabelStrName;    ///< The label of the darkness to come back to.
    std::string LabelStr;

    int LevelCountNum = 1;

    bool operator==(const Progress&) const = default;
};

/// `MyVar1` .. `MyVar8`: all that one episode knows. It lasts for the run of the app.
struct StateStore : Progress {
    ClipRef ZoomClip;   ///< The room.
    ClipRef MClip;      ///< The open close-up, or the window page that an item is used on.
    ClipRef IZoomClip;  ///< The open close-up's container of inner close-ups.
    ClipRef IMClip;     ///< The open inner close-up.
    ClipRef TempMClip;  ///< The close-up that was open when the item window opened.
    Point PointVal;     ///< Where the next item starts its flight.

    /// The episode store, "TARSELBY1" .. "TARSELBY8", which holds the saved game.
    std::unique_ptr<LocalStore> so;

    /// Returns everything but `so` to the start of a game.
    void reset_fun();
};

}  // namespace tarsel
