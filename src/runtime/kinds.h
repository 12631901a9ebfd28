#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/effects.h"
#include "runtime/library.h"

// The kinds of scene clip that show and change views; `runtime/locks.h` has the locks. A row of a room's
// table composes them. Unless it says otherwise, a kind stops its clip on the frame `at`, and does its
// work anew each time the clip enters that frame.

namespace tarsel {

/// A frame on which the clip stops and something happens, such as a clue being seen.
struct Rest {
    Frame at = 1;
    Effect then;

    void bind(Scene& scene) const;
};

/// Something happens on a frame, without stopping the clip.
struct Passing {
    Frame at = 1;
    Effect then;

    void bind(Scene& scene) const;
};

/// Goes on to another frame when a condition holds.
struct Skip {
    Frame at = 1;
    Condition when;
    Move to;

    void bind(Scene& scene) const;
};

/// Shows what has been done elsewhere: from frame k it climbs to the next while step k holds.
struct FlagView {
    std::vector<Condition> steps;

    void bind(Scene& scene) const;
};

/// Shows how far a thing has been put together, and goes back when it is taken apart: it stands on frame
/// k + 1 while the first k steps hold. It looks again whenever the views catch up.
struct StateView {
    std::vector<Condition> steps;

    void bind(Scene& scene) const;
};

/// Children `<prefix>1` .. that follow a run of flags: shown when set, or with `byFrame` on frame 2.
struct PlacedParts {
    Frame at = 1;
    std::string_view prefix;
    Flag first;
    int count = 0;
    bool byFrame = false;

    void bind(Scene& scene) const;
};

/// Runs whenever the engine has put a part of a counted item into this clip.
struct OnPartPlaced {
    Effect then;

    void bind(Scene& scene) const;
};

/// A frame that waits for an item: it sets the hint page, and a tap on `area` asks the engine to use the
/// selected item here. Which item fits and where the clip then goes is in `runtime/use_rules.cpp`.
/// The clip may be a close-up's content, an inner close-up, a window page or a spot of the room view.
struct Target {
    Frame at = "b1";
    std::optional<HintPage> hint;
    std::optional<Flag> done;  ///< Once this is set, the clip goes straight to `result`.
    Frame result = "b3";
    std::string_view area = "mc";

    void bind(Scene& scene) const;
};

/// A target with four slots, `mc1` .. `mc4`, each of which takes the item while its own flag is clear.
struct SlotTarget {
    Frame at = "b1";
    HintPage hint;
    Flag firstSlot;
    Flag done;
    Frame result = "b2";

    void bind(Scene& scene) const;
};

/// Frames that the player may not interrupt. On `from`, input goes off and `first` happens. On `to` the
/// clip stops; if it came by playing, input returns, an item that was hidden for its use shows again, and
/// `last` happens. Put it before the other kinds of the frame `to`.
struct Animation {
    Frame from = "b2";
    Frame to = "b3";
    Effect first;
    Effect last;

    void bind(Scene& scene) const;
};

/// A child that is tapped once to get on.
struct Door {
    Frame at = 1;
    std::string_view child = "door";
    std::optional<Flag> opened;    ///< Set by the tap. While it is set, the door stands open.
    Condition openWhen = never();  ///< It also stands open while this holds.
    Condition needs;               ///< Without this, a tap only has the effect `refused`.
    Effect refused;
    Effect then;  ///< What else the tap does, before the clip moves.
    Move opensTo = "b2";
    std::optional<Frame> result;  ///< Where an open door leads at once, if not to `opensTo`.

    void bind(Scene& scene) const;
};

/// Any other child that answers a tap: a page turn, a switch, a back button.
struct Button {
    Frame at = 1;
    std::string_view child;
    Condition armedWhen;
    Pointer event = Pointer::Click;
    bool once = false;
    Effect then;
    /// The library symbols that `then` brings up outside the button, if it opens what is not in it.
    std::vector<std::string> shows;

    void bind(Scene& scene) const;
};

/// The child `object<n>` gives item n, once.
struct Pickup {
    Frame at = 1;
    Item item;
    Condition armedWhen;  ///< Until this holds, the item shows but cannot be taken.
    Effect then;          ///< Once the item counts as taken, before it flies.
    Effect afterwards;    ///< Once it is on its way.

    void bind(Scene& scene) const;
};

/// The children `<kind><k>Num` each give one part of a counted item.
struct PartPickup {
    Frame at = 1;
    std::vector<Part> parts;
    Effect then;
    Effect afterwards;

    void bind(Scene& scene) const;
};

/// A hotspot whose close-up holds the inner close-ups `first` to `last`, in its child `ClipMc`.
struct Holder {
    Inner first;
    Inner last;
    bool reopens = true;  ///< A continued game finds its inner close-up open again.

    void bind(Scene& scene) const;
};

/// The episode's last animation, from `from` to the clip's last frame, and then the end page.
struct Ending {
    Condition startsWhen = never();  ///< Tested on frame 1. Without it, something else plays the clip.
    Frame from = 2;
    Effect first;

    void bind(Scene& scene) const;
};

/// Code of a room's own. Each entry of the frame makes a new `View(Scene&)`, which lives as long as the
/// clip and is found again by `clip.attached<View>()`.
template <class View>
struct Puzzle {
    Frame at = 1;

    void bind(Scene& scene) const {
        scene.restOn(at, [&scene] { scene.clip.attach<View>(scene); });
    }
};

}  // namespace tarsel
