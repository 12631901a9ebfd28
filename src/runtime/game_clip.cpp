/*
 * Shows one room per frame and joins the close-ups, inventory, item window and item uses that work
 * on it. Going to a frame runs enterRoom, which records the room, builds its art, loads its number
 * ranges, runs the entry hook, restores the close-up and last of all fits the arrows to the
 * result. The episode's own room gets code and input, while another room is built without either.
 */
#include "runtime/game_clip.h"

#include <cstdint>
#include <string>

#include "runtime/hints.h"
#include "runtime/kinds.h"
#include "runtime/rooms.h"

namespace tarsel {
namespace {

constexpr Room firstRoom{1};
constexpr Flag eyeOpened{275};

Library makeCommonClips() {
    Library library;
    // The back button of every close-up.
    library.add("Symbol3_202", Button{.child = "Down_btn", .event = Pointer::Press, .then = [](Scene& scene) {
                                          scene.game.closeUps.Down_btnFun();
                                      }});
    // The eye that opens when a later episode first looks back into the first room.
    library.add("Symbol79copy_167", Animation{.from = 2, .to = "end", .first = eyeOpened});
    addHintButtons(library);
    addWindowPages(library);
    return library;
}

}  // namespace

// The parts are built with a reference to this unfinished object, and Inventory reads document and
// state from it at once, so those must stay declared ahead of the parts.
GameClip::GameClip(Clip& gameClip, EpisodeDocument& episodeDocument)
    : clip(gameClip),
      document(episodeDocument),
      state(episodeDocument.state),
      commonClips_(makeCommonClips()) {
    clip.setClassBinder([this](Clip& made, std::string_view name) {
        // The episode's own library is asked first, so its row wins over a common one for the same
        // class.
        if (document.episode.clips->bind(made, name, *this) || commonClips_.bind(made, name, *this)) return;
        throw ArtError(made.path() + ": the class " + std::string{name} + " has no row");
    });
    for (int frame = 1; frame <= Room::last; ++frame) clip.onFrame(frame, [this] { enterRoom(); });
}

void GameClip::enterRoom() {
    clip.stop();
    state.subFrame = roomOnShow().number;
    state.so->write("subFrame", {std::int64_t{state.subFrame}});
    CommonFun();
    showRoom();

    const RoomRow& row = rowOf(roomOnShow());
    state.minNum = row.armed.first;
    state.maxNum = row.armed.last;
    // A row whose extra range starts at 0 leaves the earlier InminNum and InmaxNum in force.
    if (row.extra.first != 0) {
        state.InminNum = row.extra.first;
        state.InmaxNum = row.extra.last;
    }
    runHook(document.episode.hooks.entered);
    closeUps.restore();
    BtnVisible_Fun();
}

void GameClip::CommonFun() {
    if (Init && roomOnShow() != firstRoom) return;
    Init = true;
    state.downPressed = false;
    hideHint(*this);
    if (roomOnShow() == firstRoom) {
        Clip& eye = clip.child("EyeClip");
        // Looking back from episode 3, the eye plays until flag 275 is set; after that, and
        // throughout episode 1, it goes straight to its end.
        if (inOwnRoom() || state.HitProcessArr[eyeOpened]) {
            eye.gotoAndStop("end");
        } else {
            eye.gotoAndPlay(2);
        }
    }
    inventory.inventrys();
}

void GameClip::showRoom() {
    if (state.ZoomClip) state.ZoomClip->remove();
    Clip& rooms = clip.child("rooms");
    rooms.inputEnabled = inOwnRoom();
    // The binder has to be in place before the room is added; for another room it does nothing, so
    // that room's clips are made without code.
    rooms.setClassBinder(inOwnRoom() ? ClassBinder{} : [](Clip&, std::string_view) {});
    clip.child("behind").visible = !inOwnRoom();
    overlay().visible = inOwnRoom();
    state.ZoomClip = rooms.add("room" + std::to_string(roomOnShow().number) + "/room",
                               std::string{rowOf(roomOnShow()).clipName});
}

void GameClip::leaveFor(Room room) {
    closeUps.SetCallFun();
    clip.gotoAndStop(room.number);
}

void GameClip::BtnVisible_Fun() {
    const bool hasArrows = rowOf(roomOnShow()).parent.has_value();
    Clip& left = clip.child("Left_btn");
    left.visible = hasArrows && !state.downPressed;
    left.arm([this] { Left_btnFun(); }, Pointer::Press);
    Clip& back = clip.child("Down_btn");
    back.visible = hasArrows && state.downPressed;
    back.arm([this] { closeUps.Down_btnFun(); }, Pointer::Press);
    clip.child("Close_btn").visible = window.isOpen();
}

void GameClip::Left_btnFun() {
    document.playSound("Button");
    state.MClip.reset();
    // value() throws for a room without a parent, but BtnVisible_Fun hides the button there.
    clip.gotoAndStop(rowOf(roomOnShow()).parent.value().number);
    inventory.goFun();
}

void GameClip::pause(Time delay, Action action) {
    document.DisabledFunc();
    clip.after(delay, [this, action = std::move(action)] {
        // Input comes back before the action runs, so that an action which pauses again leaves it
        // off.
        document.EnabledFunc();
        action();
    });
}

void GameClip::runHook(const RoomHooks::Hook& hook) {
    if (hook && inOwnRoom()) hook(*this);
}

void GameClip::followFlags(Clip& view, Action catchUp) {
    followers_.push_back({view, std::move(catchUp)});
}

void GameClip::catchUpViews() {
    std::erase_if(followers_, [](const Follower& follower) { return !follower.view; });
    // A catch-up may make views that follow too, so it works on a copy.
    for (const Follower& follower : std::vector{followers_}) {
        // An earlier catch-up in this pass may have removed the view.
        if (follower.view) follower.catchUp();
    }
}

void GameClip::endEpisode() {
    document.EnabledFunc();
    inventory.allremovedfuns();
    // The jump comes last, since leaving the game frame ends this clip.
    document.clip.gotoAndStop("finalpages");
}

}  // namespace tarsel
