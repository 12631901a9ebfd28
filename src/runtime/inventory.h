#pragma once

#include <map>
#include <optional>
#include <vector>

#include "runtime/numbers.h"
#include "timeline/clip.h"

namespace tarsel {

class EpisodeDocument;
class GameClip;
struct StateStore;

/// The inventory panel: the held items on their slots, the selection, and items arriving and leaving.
class Inventory {
public:
    explicit Inventory(GameClip& game);

    /// Arms the panel and lays out the held items.
    void inventrys();
    /// Disarms items 1 .. 23, as the episode ends.
    void allremovedfuns();

    bool holds(Item item) const;
    std::optional<Item> selected() const;
    /// Deselects everything.
    void goFun();

    /// Gives an item: it flies from `PointVal` into the first slot, with input off until it lands.
    void subtakeInv(Item item);
    /// Hides a clip of the scene and gives its item from there.
    void giveFrom(Clip& source, Item item);
    /// Hides a clip of the scene and gives one more part: `wheelFun` and its kin.
    void givePartFrom(Clip& source, Counted kind);
    /// Puts an item into the first slot at once, and turns input on: `ObjectAddFun`, `Object42TakeFun`.
    void putBack(Item item);

    /// Takes an item out, silently. Does nothing if it is not held.
    void ObjectSpliceFun(Item item);
    /// Takes out an item that has been used up, under the removal guard.
    void CmnRemoveFun(Item item);
    /// Hides an item that has further uses while this one plays, under the removal guard.
    void hideWhileUsed(Item item);
    void showHiddenItems();
    /// Takes one part off a counted item, and the item out with its last.
    void spendPart(Counted kind);

private:
    Clip& strip() const;
    Clip& itemClip(Item item);
    void pannalscontentclicks(Item item);
    void InventoryFun(Item item);
    void showNoneSelected();
    void ArrangeFun();
    void SameObjectFun();
    void liftFrom(Clip& source);
    Clip& launch(Item item);
    void zoomfun1(Item item);
    void guardRemoval();
    void scrollBy(double distance);

    GameClip& game_;
    EpisodeDocument& document_;
    StateStore& state_;
    std::map<Item, ClipRef> itemClips_;  ///< `md<n>`, each made when its item is first held.
};

}  // namespace tarsel
