#pragma once

#include "runtime/close_ups.h"
#include "runtime/episode_document.h"
#include "runtime/inventory.h"
#include "runtime/item_use.h"
#include "runtime/item_window.h"
#include "runtime/library.h"

namespace tarsel {

/// The main game clip: one frame for each room, and the parts of the engine that work on them.
/// It is attached to its clip, so all that it has under way ends when the document leaves its game frame.
class GameClip {
public:
    /// The library class of its art.
    static constexpr std::string_view className = "GameClip";

    GameClip(Clip& gameClip, EpisodeDocument& episodeDocument);
    GameClip(const GameClip&) = delete;
    GameClip& operator=(const GameClip&) = delete;

    Clip& clip;
    EpisodeDocument& document;
    StateStore& state;

    CloseUps closeUps{*this};
    Inventory inventory{*this};
    ItemWindow window{*this};
    ItemUse itemUse{*this};

    Room roomOnShow() const { return Room{clip.frame()}; }
    /// Only the episode's own room can be played. The others are shown dimmed and still.
    bool inOwnRoom() const { return roomOnShow() == document.episode.room; }
    /// The clip of the room on show.
    Clip& room() const { return *state.ZoomClip; }
    Clip& hotspot(Hotspot hotspot) const { return room().child("mv", hotspot.number); }
    /// Lies over the room and under the inventory; a room may add clips of its own to it.
    Clip& overlay() const { return clip.child("overlay"); }

    /// The code of the clips that any room may use.
    const Library& commonClips() const { return commonClips_; }

    /// Closes any close-up and shows another room: `SetMcCallFun1` and its kin.
    void leaveFor(Room room);
    /// Shows the arrows that fit the room and the open close-up.
    void BtnVisible_Fun();
    /// Input is off for a while; then it comes back and `action` runs.
    void pause(Time delay, Action action);
    void runHook(const RoomHooks::Hook& hook);
    /// Lets a view catch up with what was done elsewhere whenever a close-up closes, for as long as the view
    /// is on the stage: a view in the room is not entered again when the player comes back to it.
    void followFlags(Clip& view, Action catchUp);
    void catchUpViews();
    /// Disarms the inventory and shows the end page.
    void endEpisode();

private:
    void enterRoom();
    /// The set-up: runs on the first entry, and on every entry of the first room.
    void CommonFun();
    void showRoom();
    void Left_btnFun();

    struct Follower {
        ClipRef view;
        Action catchUp;
    };

    Library commonClips_;
    std::vector<Follower> followers_;
    bool Init = false;  ///< The set-up has run.
};

}  // namespace tarsel
