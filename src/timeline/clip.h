#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/clip_ref.h"
#include "timeline/scheduler.h"
#include "timeline/symbol.h"
#include "timeline/tween.h"

namespace tarsel {

class Stage;

/// A frame, by its number (from 1) or by a label. Labels are literals, so this is cheap to keep.
struct Frame {
    // NOLINTBEGIN(google-explicit-constructor): a number or a label is a frame
    constexpr Frame(int frameNumber) : number(frameNumber) {}
    constexpr Frame(const char* frameLabel) : label(frameLabel) {}
    constexpr Frame(std::string_view frameLabel) : label(frameLabel) {}
    // NOLINTEND(google-explicit-constructor)

    int number = 0;
    std::string_view label;
};

/// Stands for the last frame of whichever clip it is given to.
inline constexpr Frame finalFrame{-1};

enum class Pointer { Press, Release, Click, Move };

/// Gives a new clip the code of its library class. Runs when the clip and its children exist, before any
/// of their scripts.
using ClassBinder = std::function<void(Clip&, std::string_view className)>;

/// A node of the display tree, with a timeline of its own. `docs/timeline.md` gives the rules.
///
/// Scripts and handlers may capture their clip and its ancestors by reference. Anything else that is
/// kept beyond the running dispatch needs a ClipRef.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, const Symbol& symbol, std::string name, Clip* parent, const Placement* placement);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return symbol_; }
    const std::string& name() const { return name_; }
    /// The instance names from the root down, joined by dots; `<Class>` for a clip that has only a class.
    std::string path() const;

    // The timeline.

    int frame() const { return frame_; }
    int frameCount() const { return symbol_.frameCount; }
    /// The last label at or before the current frame; empty when there is none.
    std::string_view label() const;
    /// Throws ArtError for a frame that the clip does not have.
    int numberOf(Frame frame) const;
    bool playing() const { return playhead_.running(); }
    void play();
    void stop();
    void gotoAndStop(Frame frame);
    void gotoAndPlay(Frame frame);
    /// Stops on the following frame, or stays on the last.
    void nextFrame();
    /// Adds a script to a frame. A frame's scripts run in the order given, until one sends the clip away.
    void onFrame(Frame frame, Action script);

    // The tree.

    /// Null for the root.
    Clip* parent() const { return parent_; }
    /// From the bottom up, with the pictures among them.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    Clip* find(std::string_view name) const;
    /// Throws ArtError when there is no such child on the current frame.
    Clip& child(std::string_view name) const;
    /// A numbered child: `child("c", 3)` is `c3`.
    Clip& child(std::string_view prefix, int number) const;
    /// Whether this is `ancestor` or lies inside it.
    bool within(const Clip& ancestor) const;
    /// Makes a clip of a library symbol, as the topmost child. Its first script waits for the running one.
    Clip& add(std::string_view symbolName, std::string name = {});
    Clip& add(const Symbol& symbol, std::string name = {});
    void remove();
    bool removed() const { return removed_; }
    /// Its place among its parent's children, 0 being the bottom.
    int index() const;
    void setIndex(int index);
    void raise();
    /// Decides the code of the clips that are made inside this one from now on.
    void setClassBinder(ClassBinder binder) { binder_ = std::move(binder); }

    // The look.

    Pose pose;
    bool visible = true;
    std::optional<Glow> glow;
    /// The box of its parent outside which it is neither drawn nor hit.
    std::optional<Rect> mask() const { return placement_ ? placement_->mask : std::nullopt; }
    /// The name of the library symbol that it was placed as ("room1/mv4"); empty for any other.
    std::string_view libraryName() const {
        return placement_ ? std::string_view{placement_->file} : std::string_view{};
    }
    const std::string& text() const { return text_; }
    /// Throws ArtError unless this is a text field.
    void setText(std::string text);
    /// Maps the clip's own coordinates to the stage's.
    Matrix toStage() const;
    Point stagePosition() const { return toStage().apply(Point{}); }
    /// The box on the stage round its pictures and tap areas, shown or not.
    Rect box() const;

    // Input.

    /// While false, the hit test passes over the clip and all inside it.
    bool inputEnabled = true;
    bool handCursor = false;
    /// Registers a handler under a name. A second registration of that name takes the first one's place.
    void on(Pointer event, std::string_view name, Action handler);
    void off(Pointer event, std::string_view name);
    bool listens(Pointer event) const;
    /// Shows the hand cursor and registers the handler: all that a plain button needs.
    void arm(Action handler, Pointer event = Pointer::Click);
    /// Undoes `arm`.
    void disarm();
    /// Where the pointer is, in the clip's own coordinates.
    Point pointer() const;
    /// What a tap on it brings up outside itself, where its code can tell: library symbols by name, the
    /// likeliest first, for the host to have their pictures ready while the finger is down. Asked only
    /// while the clip answers a press or a click.
    std::function<std::vector<std::string>()> shows;

    // Time. Each of these ends, without its call, when the clip is removed.

    Timer after(Time delay, Action action);
    Timer every(Time period, Action action);
    /// Runs `tick` 30 times a second. A second registration of that name changes nothing.
    void onTick(std::string_view name, Action tick);
    void offTick(std::string_view name);
    Timer tween(Tween tween);
    /// Whether a delay, a tween or an animation that will end is under way in this clip or inside it.
    bool busy() const;
    /// Marks whatever goes on in this clip as endless motion, such as a race: it never counts as busy.
    bool endless = false;

    // What the code keeps on a clip.

    /// A named number, 0 until it is set.
    int value(std::string_view name) const;
    void setValue(std::string_view name, int value);
    /// Makes an object that lives as long as the clip.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        attachments_.emplace_back(object);
        return *object;
    }
    /// The object of that type that was attached last, or null.
    template <class T>
    T* attached() const {
        for (auto attachment = attachments_.rbegin(); attachment != attachments_.rend(); ++attachment) {
            if (const auto* object = std::any_cast<std::shared_ptr<T>>(&*attachment)) return object->get();
        }
        return nullptr;
    }

private:
    friend class Stage;

    struct Handler {
        Pointer event;
        std::string name;
        Action action;
        bool registered = true;
    };

    void enter(int frame);
    void advance();
    void placeChildren();
    Clip& create(const Symbol& symbol, std::string name, const Placement* placement);
    void bindClasses();
    void runPendingScripts();
    void markPending();
    void markRemoved();
    Timer schedule(Job job);

    Stage& stage_;
    const Symbol& symbol_;
    std::string name_;
    Clip* parent_;
    const Placement* placement_;  ///< Null for a clip made at run time.
    std::vector<std::shared_ptr<Clip>> children_;
    bool removed_ = false;

    int frame_ = 1;
    unsigned entries_ = 0;  ///< Counts frame entries, so that a script can tell that it has been left.
    bool bound_ = false;
    bool scriptPending_ = true;
    bool pendingInside_ = true;  ///< This clip or one inside it may still have a script to run.
    Timer playhead_;
    std::multimap<int, Action> scripts_;
    ClassBinder binder_;

    std::string text_;
    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<std::string, Timer, std::less<>> ticks_;
    std::map<std::string, int, std::less<>> values_;
    std::vector<std::any> attachments_;
};

}  // namespace tarsel
