#pragma once

#include "runtime/counted_kinds.h"
#include "timeline/clip.h"

namespace tarsel {

class GameClip;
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
    bool reaches(const UseRule& rule) const;
    Clip* waitingTarget(const UseRule& rule) const;
    void apply(const UseRule& rule, Clip& target);
    void placePart(const CountedKind& kind, Clip& target);
    void completeIfFull(const CountedKind& kind, Clip& target);
    void checkSlots(const SlotRun& run, Clip& target);
    bool allSet(Flag first, int count) const;

    GameClip& game_;
    StateStore& state_;
};

}  // namespace tarsel
