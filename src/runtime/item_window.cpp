/*
 * Shows a held item large by sending the clip `InWind` to that item's frame. The window keeps no
 * state of its own: frame 1 is closed, and a higher frame is the open page. `claims` decides from
 * the progress flags whether a tap is for the window, `open` turns to the page and `btnClosedFun`
 * leaves it. Between those two the target of items is parked in `TempMClip`.
 */
#include "runtime/item_window.h"

#include <algorithm>
#include <array>

#include "runtime/game_clip.h"
#include "runtime/window_numbers.h"

namespace tarsel {
namespace {

using namespace window;

constexpr int closed = 1;

struct WindowItem {
    Item item;
    int page;
};

constexpr auto windowItems = std::to_array<WindowItem>({
    {item::doorKey, 2},
    {item::cardCase, 3},
    {item::sawFrame, 4},
    {item::saw, 4},
    {item::diceBox, 5},
    {item::slideViewer, 6},
    {item::tin, 7},
    {item::pocketWatch, 8},
    {item::wiredTin, 9},
    {item::scroll, 10},
    {item::watchCase, 11},
});

// An item without a row gets `closed`, so frame 1 also stands for "has no page".
int pageOf(Item item) {
    const auto row = std::find_if(windowItems.begin(), windowItems.end(),
                                  [item](const WindowItem& row) { return row.item == item; });
    return row == windowItems.end() ? closed : row->page;
}

Clip& InWind(const GameClip& game) {
    return game.clip.child("InWind");
}

}  // namespace

bool ItemWindow::isOpen() const {
    return InWind(game_).frame() != closed;
}

bool ItemWindow::shows(Item shown) const {
    // Without `isOpen`, an item that has no page would count as shown while the window is closed,
    // as both are frame 1.
    return isOpen() && InWind(game_).frame() == pageOf(shown);
}

bool ItemWindow::claims(Item tapped) const {
    const auto& flags = game_.state.HitProcessArr;
    if (tapped == item::doorKey) return !flags[flag::keypadSolved];
    if (tapped == item::saw) {
        // It is opened to get the blade back while that is needed, except in front of the uncut chain.
        const bool atChain = game_.closeUps.openHotspot() == birdcage && !flags[flag::chainCut];
        // Away from the chain, the saw is claimed until the whole run of blade flags is set.
        return !atChain && !flags.all(flag::firstBladeUse, bladeUses);
    }
    return pageOf(tapped) != closed;
}

void ItemWindow::open(Item tapped) {
    // A second opening would park the wrong target over the first.
    if (isOpen()) return;
    game_.state.TempMClip = game_.state.MClip;
    Clip& button = game_.clip.child("Close_btn");
    const auto btncloserfuns = [this] {
        game_.document.playSound("Button");
        game_.inventory.goFun();
        btnClosedFun();
    };
    button.visible = true;
    button.arm(btncloserfuns, Pointer::Press);
    InWind(game_).gotoAndStop(pageOf(tapped));
}

std::vector<std::string> ItemWindow::symbolsFor(Item tapped) const {
    if (isOpen() || !claims(tapped)) return {};
    const Clip& window = InWind(game_);
    std::vector<std::string> names;
    for (const Placement& child : window.symbol().children) {
        if (!child.file.empty() && child.holds(pageOf(tapped))) names.push_back(child.file);
    }
    names.emplace_back(window.libraryName());
    return names;
}

void ItemWindow::btnClosedFun() {
    StateStore& state = game_.state;
    state.MClip = std::exchange(state.TempMClip, {});
    // With no target to go back to, nothing may stay selected as one.
    if (!state.MClip) state.MClipSelect = false;
    state.MClipFound = false;
    game_.clip.child("Close_btn").visible = false;
    InWind(game_).gotoAndStop(closed);
}

}  // namespace tarsel
