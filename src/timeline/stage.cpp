/*
 * Turns time and pointer input into dispatches over a tree of clips, and walks that tree to
 * produce a drawing. Timers come in through `advanceTo` and pointer events through `deliver`; both
 * end in `dispatch`, which drains the pending scripts, calls the watchers and then clears the
 * removed clips. A press is held in `pressed_` until the release, and the queries about it climb
 * from that clip through its parents to foretell what a tap may show.
 */
#include "timeline/stage.h"

#include <algorithm>
#include <utility>

#include "timeline/hit_test.h"

namespace tarsel {
namespace {

/// Adds a clip's pictures to the drawing. `inherited` carries what its ancestors contribute.
void draw(const Clip& clip, DrawCommand inherited, Drawing& drawing) {
    if (!clip.visible || clip.pose.alpha <= 0) return;
    // The mask is mapped before the clip's own pose joins `toStage`, because it is a box in the
    // parent's space. Taken afterwards, it would move and turn with the clip.
    if (const auto mask = clip.mask())
        inherited.mask = inherited.mask.intersected(inherited.toStage.apply(*mask));
    inherited.toStage = inherited.toStage * clip.pose.matrix();
    // Alpha multiplies on the way down: a clip at 0.5 inside a parent at 0.5 is drawn at 0.25.
    inherited.alpha *= clip.pose.alpha;
    if (clip.glow) inherited.glow = clip.glow;

    const Symbol& symbol = clip.symbol();
    if (symbol.picture) {
        if (inherited.toStage.apply(symbol.picture->box).intersected(inherited.mask).empty()) return;
        drawing.emplace_back(inherited).what = &*symbol.picture;
    } else if (symbol.text && !clip.text().empty() && !inherited.mask.empty()) {
        drawing.emplace_back(inherited).what = Text{clip.text(), symbol.text->style};
    }
    // `inherited` is passed by value, so what one child does to its mask, matrix or glow does not
    // reach its siblings. Later children are added later and so lie on top.
    for (const auto& child : clip.children()) draw(*child, inherited, drawing);
}

/// How many frames on from `frame` a placement first holds its child, going round from the last frame to the
/// first: 1 for the next frame.
int framesOn(const Placement& child, int frame, int frameCount) {
    int nearest = frameCount;
    for (const FrameSpan span : child.frames) {
        // With 10 frames and the clip on frame 8, a span 2 to 4 is behind it, so it counts as
        // starting at 12, which is 4 on. A span 5 to 9 is still running and gives frame 9, which
        // is 1 on.
        const int first = span.last <= frame ? span.first + frameCount : std::max(span.first, frame + 1);
        nearest = std::min(nearest, first - frame);
    }
    return nearest;
}

/// Adds the pictures that a symbol shows on its first frame, through the symbols that it holds itself, up to
/// `most` in all.
void addFirstPictures(const Symbol& symbol, std::size_t most, std::vector<const Picture*>& pictures) {
    if (symbol.picture) {
        if (std::find(pictures.begin(), pictures.end(), &*symbol.picture) == pictures.end())
            pictures.push_back(&*symbol.picture);
        return;
    }
    for (const Placement& child : symbol.children) {
        if (pictures.size() >= most) return;
        if (child.symbol && child.holds(1)) addFirstPictures(*child.symbol, most, pictures);
    }
}

void collectSymbols(const Clip& clip, std::unordered_set<const Symbol*>& symbols) {
    symbols.insert(&clip.symbol());
    for (const auto& child : clip.children()) collectSymbols(*child, symbols);
}

}  // namespace

Stage::Stage(ArtLibrary& art, Random random)
    : art_(art),
      random_(std::move(random)),
      root_(std::make_shared<Clip>(*this, nothing_, "", nullptr, nullptr)) {}

void Stage::dispatch(const Action& action) {
    // A dispatch inside another just runs its action. Its scripts, watchers and removals wait for
    // the end of the outermost one.
    if (dispatching_) return action();
    dispatching_ = true;
    try {
        action();
        while (root_->pendingInside_) root_->runPendingScripts();
    } catch (...) {
        // Without this reset, each later dispatch would count as nested and skip the closing
        // steps.
        dispatching_ = false;
        throw;
    }
    dispatching_ = false;

    // Watchers whose owner is gone are dropped before the rest are called.
    std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.owner; });
    for (const Watcher& watcher : watchers_) watcher.action();
    // Removed clips are kept until here, so plain `Clip` pointers held during the dispatch, as in
    // the route of `deliver`, can still be asked whether they were removed. Art is let go only
    // afterwards, when those clips no longer need their symbols.
    removed_.clear();
    if (std::exchange(forgetArt_, false)) {
        std::unordered_set<const Symbol*> shown;
        collectSymbols(*root_, shown);
        art_.forget(shown);
    }
}

void Stage::watch(Clip& owner, Action watcher) {
    watchers_.push_back({owner, std::move(watcher)});
}

void Stage::advanceTo(Time time) {
    while (const auto action = scheduler_.step(time)) dispatch(*action);
}

bool Stage::tweening() const {
    return scheduler_.any([](const Job& job) { return static_cast<bool>(job.follow); });
}

Clip* Stage::pointAt(Point point) {
    pointer_ = point;
    return clipAt(*root_, point);
}

void Stage::press(Point point) {
    Clip* target = pointAt(point);
    pressed_ = target ? ClipRef{*target} : ClipRef{};
    deliver(Pointer::Press, target);
}

void Stage::move(Point point) {
    deliver(Pointer::Move, pointAt(point));
}

void Stage::release(Point point) {
    const ClipRef pressed = std::exchange(pressed_, {});
    Clip* target = pointAt(point);
    // This is settled before the Release handlers run, since they may change the tree. A press and
    // a release that both hit nothing also compare equal, but `deliver` then finds no route.
    const bool click = target == pressed.get();
    deliver(Pointer::Release, target);
    if (click) deliver(Pointer::Click, pressed.get());
}

void Stage::deliver(Pointer event, Clip* target) {
    // The route is fixed first, so that a handler added on the way does not hear this event.
    std::vector<std::pair<Clip*, std::shared_ptr<Clip::Handler>>> route;
    for (Clip* clip = target; clip; clip = clip->parent()) {
        for (const auto& handler : clip->handlers_) {
            if (handler->event == event) route.emplace_back(clip, handler);
        }
    }
    // An event that nobody listens to starts no dispatch, so the watchers are not called for it.
    if (route.empty()) return;
    dispatch([&route] {
        for (const auto& [clip, handler] : route) {
            // An earlier handler on the route may have removed this clip or unregistered this
            // handler. The shared pointer keeps the handler readable either way.
            if (clip->removed() || !handler->registered) continue;
            const Action action = handler->action;  // A copy, because it may replace itself.
            action();
        }
    });
}

std::vector<std::string_view> Stage::pressedWithin() const {
    std::vector<std::string_view> names;
    const auto add = [&names](std::string_view name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const Clip* clip = pressed_.get(); clip; clip = clip->parent()) {
        if (clip->frame() == 1 && clip->frameCount() > 1) add(clip->libraryName());
        for (const Placement& child : clip->symbol().children) {
            if (!child.holds(clip->frame())) add(child.file);
        }
    }
    return names;
}

std::vector<const Picture*> Stage::pressedMayShow(std::size_t most) const {
    std::vector<const Picture*> pictures;
    for (const Clip* clip = pressed_.get(); clip && pictures.size() < most; clip = clip->parent()) {
        const Symbol& symbol = clip->symbol();
        std::vector<const Placement*> coming;
        for (const Placement& child : symbol.children) {
            // Children held on the current frame are left out: they show already, and `framesOn`
            // measures only to a frame after this one.
            if (child.symbol && !child.holds(clip->frame())) coming.push_back(&child);
        }
        const auto on = [clip](const Placement* child) {
            return framesOn(*child, clip->frame(), clip->frameCount());
        };
        // The sort is stable, so children that come equally soon keep their order on the timeline.
        std::stable_sort(coming.begin(), coming.end(),
                         [&on](const Placement* a, const Placement* b) { return on(a) < on(b); });
        for (const Placement* child : coming) {
            if (pictures.size() >= most) break;
            addFirstPictures(*child->symbol, most, pictures);
        }
    }
    return pictures;
}

std::vector<std::string> Stage::pressedShows() const {
    std::vector<std::string> names;
    for (const Clip* clip = pressed_.get(); clip; clip = clip->parent()) {
        // A clip that listens to neither press nor click is not asked, even if it has `shows`.
        if (!clip->shows || !(clip->listens(Pointer::Press) || clip->listens(Pointer::Click))) continue;
        for (std::string& name : clip->shows()) {
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
    }
    return names;
}

bool Stage::handCursor() const {
    // The hit test is made afresh at the last pointer position, so the answer follows clips that
    // move beneath a still pointer.
    for (const Clip* clip = clipAt(*root_, pointer_); clip; clip = clip->parent()) {
        if (clip->handCursor) return true;
    }
    return false;
}

Drawing Stage::drawing() const {
    Drawing drawing;
    draw(*root_, {}, drawing);
    return drawing;
}

}  // namespace tarsel
