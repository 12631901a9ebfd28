#pragma once

#include <string_view>

#include "runtime/scene.h"

// The vocabulary of the rooms' tables. Each makes an Effect or a Condition.

namespace tarsel {

/// The hotspot or inner close-up opens no more. One that is open stays so until it is closed.
Effect finish(Hotspot hotspot);
Effect finish(Inner inner);
/// It opens from the next arming on, which is when the close-up in front of it closes.
Effect unlock(Hotspot hotspot);
Effect unlock(Inner inner);
Effect clear(Flag flag);
/// Notes that the way to a room has been opened.
Effect reach(Room room);
Effect hint(HintPage page);
/// Takes an item out of the inventory, silently.
Effect drop(Item item);

Effect inputOff();
Effect inputOn();
/// Input is off for a while; then it comes back and the effect follows.
Effect pause(Time delay, Effect then);
Effect when(Condition condition, Effect then, Effect otherwise = {});

/// Shows a child while the condition holds, and hides it otherwise.
Effect show(std::string_view child, Condition condition = {});
Effect hide(std::string_view child);
Effect send(std::string_view child, Move move);
Effect sendParent(Move move);
/// Shows or hides `HintClip`, the hint button, of the close-up in which the clip lies.
Effect showHintButton(Condition condition);
/// Taps pass through the clip from now on.
Effect clickThrough();

/// `SetCallFun`: closes the open close-up and turns input on.
Effect closeCloseUp();
/// `IsetCallFun`: closes the open inner close-up.
Effect closeInner();
/// Finishes a solved inner close-up and lets go of it (`IClipsetCallFun`): it stays on its frame, and
/// the next back press closes the whole close-up.
Effect release(Inner inner);
/// Deselects the items and closes the item window.
Effect closeWindow();

Condition held(Item item);
Condition finished(Hotspot hotspot);
Condition never();

}  // namespace tarsel
