#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "runtime/numbers.h"
#include "runtime/scene.h"

namespace tarsel {

/// The clip on which an item is used.
struct Place {
    enum class In { CloseUp, Inner, RoomView, WindowPage, Darkness };

    In in = In::CloseUp;
    int number = 0;            ///< Of the hotspot or the window page's clip.
    int orNumber = 0;          ///< A second hotspot that takes the item alike.
    int inner = 0;             ///< The inner close-up within the hotspot.
    std::string_view content;  ///< The child that carries the labels; empty if the view itself does.
    bool marked = false;       ///< That child must be the one that was tapped (`ClipPressed`).
};

/// The next part of a counted item goes into its slot: `VisFun` .. `VisFun11`.
struct PlacePart {};

/// A single piece joins the parts of a counted item in the same target.
struct PlaceBeside {
    Counted kind;
    std::string_view child;
};

/// The tapped one of four slots fills, and a moment later all are checked: `PlayGoFun`, `PlayGoFun1`.
struct SlotRun {
    static constexpr int slots = 4;

    Flag firstSlot;
    Flag complete;
    std::string_view cover;  ///< A child that slides away when all are filled.
};

struct UseRule {
    int item = 0;
    Place on;
    std::string_view at;  ///< The label on which the target must wait.
    std::variant<Move, PlacePart, PlaceBeside, SlotRun> then;
    std::optional<Flag> sets;
    std::optional<Flag> unless;
    /// The item has several uses: it stays until all of these flags are set.
    std::span<const Flag> keptUntil;
    bool keepsMark = false;  ///< `ClipPressed` still names the tapped child afterwards.
};

/// Tried first, in order.
std::span<const UseRule> specialRules();
/// `OClipArr`, `MClipArr` and `NClipArr`: one row for an item, tried while no inner close-up is open.
std::span<const UseRule> itemTargetTable();

}  // namespace tarsel
