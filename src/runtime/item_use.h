#pragma once

#include "runtime/counted_kinds.h"
#include "timeline/clip.h"

namespace tarsel {

class GameClip;
struct Place;
struct StateStore;
struct SlotRun;
struct UseRule;

/// Attached to a target that wants to know when a part has been put into it.
struct PartListener {
    Action placed;
};

/// The one place that decides what an item does to a target. The rules are in `use_rules.cpp`.
class ItemUse {
public:
    explicit ItemUse(GameClip& game);

    /// A clip that waits for an item has been tapped: names the views round it as the target, and decides.
    void request(Clip& tapped);
    /// Decides what the selected item does to the target that was just tapped. A wrong try does nothing.
    void hitfunscheck();

private:
    Clip* viewOf(const Place& place) const;
    bool tryRule(const UseRule& rule);
    void apply(const UseRule& rule, Clip& target);
    void placePart(const CountedKind& kind, Clip& target);
    void completeIfFull(const CountedKind& kind, Clip& target);
    void fillSlot(const SlotRun& run, Item item, Clip& target);

    GameClip& game_;
    StateStore& state_;
};

}  // namespace tarsel
