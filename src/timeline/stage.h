#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "timeline/clip.h"

namespace tarsel {

/// Draws a uniform number in [0, 1).
using Random = std::function<double()>;

/// The display tree with its clock and its pointer. Time and input are handed in; a drawing comes out.
///
/// Each pointer event and each timer is one dispatch. When a dispatch ends, clips that it made have run
/// their first scripts, and clips that it removed are destroyed.
class Stage {
public:
    Stage(ArtLibrary& art, Random random);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// An empty clip that holds everything else.
    Clip& root() const { return *root_; }
    ArtLibrary& art() const { return art_; }
    double random() const { return random_(); }

    /// Runs code from outside (start-up, a device event) as a dispatch.
    void dispatch(const Action& action);
    /// Calls `watcher` after every dispatch, for as long as `owner` is on the stage.
    void watch(Clip& owner, Action watcher);
    /// Has the art let go of what no clip shows once the dispatch under way is over, and its clips gone.
    void forgetUnusedArt() { forgetArt_ = true; }

    Time now() const { return scheduler_.now(); }
    /// Runs all that falls due up to that time, in order.
    void advanceTo(Time time);
    /// When the next timer or frame is due; nothing if the stage can sleep until the next event.
    std::optional<Time> nextDue() const { return scheduler_.nextDue(); }
    /// Whether a tween runs, so that the stage should be advanced at the display's rate.
    bool tweening() const;

    void press(Point point);
    void move(Point point);
    void release(Point point);
    Point pointer() const { return pointer_; }
    /// What a tap may show where a finger is down: the library symbols, by name, that the clip under it and
    /// each of its ancestors place on frames that they do not stand on, or were placed as while they stand
    /// on the first of several frames, the innermost first.
    std::vector<std::string_view> pressedWithin() const;
    /// The pictures that the clip under a finger and each of its ancestors show on the frames that they do
    /// not stand on, through the symbols that they hold themselves, as each such symbol first shows: the
    /// innermost clip's first, and of each clip's, those of the frames nearest after its own. At most `most`.
    std::vector<const Picture*> pressedMayShow(std::size_t most) const;
    /// What the clip under a finger and its ancestors say that a tap there brings up outside them
    /// (`Clip::shows`), the innermost first, each once.
    std::vector<std::string> pressedShows() const;
    /// Whether the pointer is over something that shows the hand cursor.
    bool handCursor() const;

    Drawing drawing() const;

private:
    friend class Clip;

    struct Watcher {
        ClipRef owner;
        Action action;
    };

    Clip* pointAt(Point point);
    void deliver(Pointer event, Clip* target);

    ArtLibrary& art_;
    Random random_;
    Scheduler scheduler_;
    Symbol nothing_;
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> removed_;
    std::vector<Watcher> watchers_;
    bool dispatching_ = false;
    bool forgetArt_ = false;
    Point pointer_;
    ClipRef pressed_;
};

}  // namespace tarsel
