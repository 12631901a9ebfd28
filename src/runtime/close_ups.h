#pragma once

#include <optional>

#include "runtime/numbers.h"
#include "timeline/clip.h"

namespace tarsel {

class GameClip;
struct StateStore;

/// The number in the name of a hotspot, an inner close-up, a window page or an item: 12 for `mv12`.
int pid(const Clip& clip);

/// Opens and closes close-ups and inner close-ups. Both show their small view on frame 1; opening raises
/// them above their siblings and sends them to frame 2.
class CloseUps {
public:
    explicit CloseUps(GameClip& game);

    /// Nothing in the room view, and while an item is being used on a window page.
    std::optional<Hotspot> openHotspot() const;

    /// Reopens the close-up that was open when the game was saved, or else arms the room.
    void restore();
    /// Arms the room's hotspots that are neither finished nor locked.
    void ZoomCallFun();
    /// Opens a hotspot's close-up, unless one is open.
    void ZoomMcfun(Clip& hotspot);
    /// Closes the close-up, whatever its state, and turns input on.
    void SetCallFun();
    /// Closes the close-up and opens another in its place: `GameSetFun` and `LadderSetFun`.
    void switchTo(Hotspot hotspot);

    /// A close-up with inner close-ups has opened: reopens the saved one, or else arms them.
    void hold(Clip& container, Inner first, Inner last, bool reopens);
    /// Arms the inner close-ups that are neither finished nor locked.
    void IZoomCallFun();
    /// Opens an inner close-up.
    void IZoomMcfun(Clip& inner);
    /// Closes the inner close-up and forgets its container. Input stays as it is.
    void IsetCallFun();
    /// Lets go of the inner close-up without closing it.
    void IClipsetCallFun();

    /// The back press: closes the innermost level.
    void Down_btnFun();

    void finish(Hotspot hotspot);
    void finish(Inner inner);

private:
    void show(Clip& hotspot);
    void closeInner();
    void closeCloseUp();

    GameClip& game_;
    StateStore& state_;
};

}  // namespace tarsel
