#pragma once

#include <SDL.h>

#include <memory>

#include "host/canvas/image_canvas.h"
#include "host/canvas/owned.h"
#include "host/files/assets.h"
#include "host/screen.h"
#include "timeline/scheduler.h"

namespace tarsel {

/// The game's window, with the stage stretched over it.
class Window : public Canvas {
public:
    /// Throws std::runtime_error when there is no display.
    Window(const Assets& assets, bool fullscreen);

    /// Does nothing when the window shows that drawing already.
    void draw(const Drawing& drawing) override;
    /// Has the next drawing shown whole, because the window was uncovered or resized.
    void invalidate() { stale_ = true; }
    /// Forgets the pictures read from those files, which are about to go.
    void forget(const std::vector<std::string>& pictureFiles);

    /// The point of the stage that is nearest to a point of the window.
    Point toStage(int x, int y) const;
    /// The time from one picture of the display to the next.
    Time refreshPeriod() const;
    void showHand(bool hand);
    void leaveFullscreen();

private:
    /// SDL's video, for as long as the window lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Screen> screen_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    ImageCanvas canvas_;
    Drawing shown_;
    bool stale_ = true;
};

}  // namespace tarsel
