#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "runtime/numbers.h"

namespace tarsel {

/// An item whose parts are picked up one by one, and put one by one into the slots of one target.
struct CountedKind {
    Counted kind;
    std::string_view name;  ///< Part k is the clip and the saved key `<name><k>Num`; the count `<name>Count`.
    Item item;
    int parts;

    Flag firstSlot;                 ///< The slots' flags run on from this one.
    std::string_view slotPrefix;    ///< Of the target's children that show the placed parts.
    bool slotsShowByFrame = false;  ///< A filled slot goes to its frame 2, in place of being made visible.
    std::optional<Flag> alsoNeeds;  ///< The target is complete only with this as well.

    std::optional<Flag> complete;
    std::string_view completeLabel;  ///< Where the complete target stops; empty if it stays.
    bool pausesWhenComplete = false;
    std::string_view hidesWhenComplete;  ///< A child of the target.
};

// clang-format off
inline constexpr std::array<CountedKind, countedKindCount> countedKinds{{
    // VisFun
    {.kind = Counted::Wheel, .name = "wheel", .item = Item{1}, .parts = 6,
     .firstSlot = Flag{16}, .slotPrefix = "w", .complete = Flag{272}, .completeLabel = "b2"},
    // VisFun1
    {.kind = Counted::Switch, .name = "switch", .item = Item{12}, .parts = 3,
     .firstSlot = Flag{44}, .slotPrefix = "switch", .complete = Flag{47}, .completeLabel = "b2",
     .pausesWhenComplete = true},
    // VisFun2
    {.kind = Counted::Wire, .name = "wire", .item = Item{13}, .parts = 4,
     .firstSlot = Flag{48}, .slotPrefix = "wire", .complete = Flag{52}, .completeLabel = "b4"},
    // VisFun3
    {.kind = Counted::Green, .name = "green", .item = Item{30}, .parts = 3,
     .firstSlot = Flag{91}, .slotPrefix = "Green", .alsoNeeds = Flag{94}, .complete = Flag{95},
     .completeLabel = "b5"},
    // VisFun4
    {.kind = Counted::Coin, .name = "coin", .item = Item{35}, .parts = 2,
     .firstSlot = Flag{97}, .slotPrefix = "Coin", .complete = Flag{99}, .completeLabel = "b2"},
    // VisFun5
    {.kind = Counted::Screw, .name = "screw", .item = Item{85}, .parts = 6,
     .firstSlot = Flag{184}, .slotPrefix = "l", .complete = Flag{190}, .completeLabel = "b9"},
    // VisFun6
    {.kind = Counted::Bolt, .name = "bolt", .item = Item{79}, .parts = 2,
     .firstSlot = Flag{207}, .slotPrefix = "l", .complete = Flag{209}, .completeLabel = "b4"},
    // VisFun7
    {.kind = Counted::Spanner, .name = "spanner", .item = Item{80}, .parts = 2,
     .firstSlot = Flag{210}, .slotPrefix = "s", .complete = Flag{212}, .completeLabel = "b5"},
    // VisFun9
    {.kind = Counted::Arrow, .name = "arrow", .item = Item{87}, .parts = 4,
     .firstSlot = Flag{240}, .slotPrefix = "l", .slotsShowByFrame = true, .complete = Flag{244},
     .completeLabel = "b2"},
    // VisFun8
    {.kind = Counted::Round, .name = "round", .item = Item{90}, .parts = 3,
     .firstSlot = Flag{235}, .slotPrefix = "w", .hidesWhenComplete = "HintClip"},
    // VisFun10
    {.kind = Counted::Picon, .name = "picon", .item = Item{89}, .parts = 2,
     .firstSlot = Flag{246}, .slotPrefix = "p", .complete = Flag{248}, .completeLabel = "b2"},
    // VisFun11
    {.kind = Counted::Cwheel, .name = "cwheel", .item = Item{100}, .parts = 3,
     .firstSlot = Flag{263}, .slotPrefix = "w", .complete = Flag{266}, .completeLabel = "b2"},
}};
// clang-format on

constexpr const CountedKind& rowOf(Counted kind) {
    return countedKinds.at(static_cast<std::size_t>(kind));
}

/// Null for an item that is not counted.
constexpr const CountedKind* countedKindOf(Item item) {
    for (const CountedKind& kind : countedKinds) {
        if (kind.item == item) return &kind;
    }
    return nullptr;
}

}  // namespace tarsel
