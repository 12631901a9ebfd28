/*
 * Grows and runs a tree of clips from the art's symbols. Entering a frame follows a fixed order:
 * children are placed or removed, new ones get their class code, and then scripts run, parent
 * before child. Playing, delays and tweens are jobs in the stage's scheduler that the clip owns,
 * so they end when it is removed. Removal first marks the whole subtree, which empties the
 * ClipRefs to it. The stage's list then keeps the clip in memory while its own code may still be
 * running.
 */
#include "timeline/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "timeline/stage.h"

namespace tarsel {
namespace {

constexpr std::string_view armedHandler = "armed";
constexpr double tickRate = 30;

// Rounds to whole microseconds: a rate of 30 gives 33333.
Time periodOf(double rate) {
    return Time{std::llround(1e6 / rate)};
}

}  // namespace

ClipRef::ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

Clip* ClipRef::get() const {
    // A removed clip can stay in memory after it has left the tree, so a successful lock is not
    // enough.
    const auto clip = clip_.lock();
    return clip && !clip->removed() ? clip.get() : nullptr;
}

Clip& ClipRef::operator*() const {
    Clip* clip = get();
    if (!clip) throw std::logic_error("a clip was used after it had left the stage");
    return *clip;
}

Clip::Clip(Stage& stage, const Symbol& symbol, std::string name, Clip* parent, const Placement* placement)
    : stage_(stage), symbol_(symbol), name_(std::move(name)), parent_(parent), placement_(placement) {
    if (symbol.text) text_ = symbol.text->words;
    // A placement needs a parent, because the first pose is the one for the parent's current
    // frame.
    if (placement) {
        pose = placement->poseAt(parent->frame_);
        inputEnabled = placement->touchable;
    }
}

std::string Clip::path() const {
    std::string above = parent_ ? parent_->path() : "";
    // A clip with neither name nor class adds nothing to the path. Below "room1", an unnamed clip
    // of class Door gives "room1.<Door>".
    if (name_.empty() && symbol_.className.empty()) return above;
    const std::string own = name_.empty() ? "<" + symbol_.className + ">" : name_;
    return above.empty() ? own : above + "." + own;
}

// The timeline.

std::string_view Clip::label() const {
    // The backward search relies on labels listed by rising frame: with labels on 1 and 10, frame
    // 12 gives the one on 10.
    for (auto label = symbol_.labels.rbegin(); label != symbol_.labels.rend(); ++label) {
        if (label->frame <= frame_) return label->name;
    }
    return {};
}

int Clip::numberOf(Frame frame) const {
    if (!frame.label.empty()) {
        const auto label = std::find_if(symbol_.labels.begin(), symbol_.labels.end(),
                                        [&](const Label& label) { return label.name == frame.label; });
        if (label == symbol_.labels.end()) {
            throw ArtError(path() + " has no label \"" + std::string{frame.label} + "\"");
        }
        return label->frame;
    }
    // Must come before the range check, which would reject the -1 of `finalFrame`.
    if (frame.number == finalFrame.number) return frameCount();
    if (frame.number < 1 || frame.number > frameCount()) {
        throw ArtError(path() + " has no frame " + std::to_string(frame.number));
    }
    return frame.number;
}

void Clip::play() {
    if (playing()) return;
    const Time period = periodOf(symbol_.rate);
    // The first advance comes one full period from now. A looping timeline is endless, so `busy`
    // does not wait for it.
    playhead_ = schedule(
        {.due = period, .action = [this] { advance(); }, .period = period, .endless = symbol_.loops});
}

void Clip::stop() {
    playhead_.cancel();
}

void Clip::gotoAndStop(Frame frame) {
    // Resolved first, so that an unknown frame throws before the playhead is touched. Stopping
    // before entering leaves the last word to the new frame's scripts, which may call `play`.
    const int number = numberOf(frame);
    stop();
    enter(number);
}

void Clip::gotoAndPlay(Frame frame) {
    const int number = numberOf(frame);
    // The playhead starts before the frame is entered, so that a `stop` in the new frame's script
    // holds.
    play();
    enter(number);
}

void Clip::nextFrame() {
    gotoAndStop(std::min(frame_ + 1, frameCount()));
}

void Clip::onFrame(Frame frame, Action script) {
    // A multimap keeps equal keys in the order of insertion, which gives a frame's scripts their
    // order.
    scripts_.emplace(numberOf(frame), std::move(script));
}

void Clip::advance() {
    // With 10 frames, 9 leads to 10 and 10 to 1. A loop of one frame stays on 1, where `enter`
    // does nothing.
    if (symbol_.loops) return enter(frame_ % frameCount() + 1);
    // Stops before the last frame is entered, so that a script there finds the clip stopped and
    // may start it again.
    if (frame_ + 1 >= frameCount()) stop();
    enter(std::min(frame_ + 1, frameCount()));
}

void Clip::enter(int frame) {
    // Going to the current frame neither places children nor runs its scripts again.
    if (frame == frame_ || removed_) return;
    frame_ = frame;
    ++entries_;
    scriptPending_ = true;
    pendingInside_ = true;
    placeChildren();
    bindClasses();
    runPendingScripts();
}

void Clip::placeChildren() {
    std::vector<bool> present(symbol_.children.size());
    // Walks a copy, because `remove` erases from `children_`.
    for (const auto& child : std::vector{children_}) {
        const Placement* placement = child->placement_;
        if (!placement) continue;
        if (!placement->holds(frame_)) {
            child->remove();
            continue;
        }
        // Placements lie side by side in the symbol's vector, so the pointer difference is the
        // index.
        present[placement - symbol_.children.data()] = true;
        // A placement with a single pose leaves the clip alone, so a pose set by code or a tween
        // survives the change of frame.
        if (placement->poses.size() > 1) child->pose = placement->poseAt(frame_);
    }
    for (std::size_t i = 0; i < present.size(); ++i) {
        const Placement& placement = symbol_.children[i];
        if (present[i] || !placement.holds(frame_)) continue;
        create(placement.symbol ? *placement.symbol : stage_.art().symbol(placement.file), placement.name,
               &placement);
    }
}

Clip& Clip::create(const Symbol& symbol, std::string name, const Placement* placement) {
    // The art's children keep the art's order, beneath those made at run time.
    const auto above = std::find_if(children_.begin(), children_.end(), [placement](const auto& other) {
        // Addresses within the symbol's vector give the order: placement 1, arriving among 0, 2
        // and a run-time clip, lands just before 2. Without a placement nothing matches, and the
        // clip goes on top.
        return placement && (!other->placement_ || other->placement_ > placement);
    });
    Clip& child =
        **children_.insert(above, std::make_shared<Clip>(stage_, symbol, std::move(name), this, placement));
    // Must precede the next two steps: a clip made inside a removed one counts as removed, as do
    // its own children, and its jobs never go live.
    child.removed_ = removed_;
    child.placeChildren();
    // Cannot happen in the constructor, where `weak_from_this` is still empty and the job would
    // get no owner.
    if (symbol.plays) child.play();
    return child;
}

void Clip::bindClasses() {
    // The flag is set before the binder runs, so a clip is bound once, even when no binder is
    // found. The search starts at the parent, so a clip's own binder serves only what is inside
    // it.
    if (!std::exchange(bound_, true) && !symbol_.className.empty()) {
        const Clip* scope = parent_;
        while (scope && !scope->binder_) scope = scope->parent_;
        if (scope) scope->binder_(*this, symbol_.className);
    }
    // The binder may have added children, which `add` has already bound.
    for (const auto& child : std::vector{children_}) {
        if (!child->bound_) child->bindClasses();
    }
}

void Clip::runPendingScripts() {
    // The flag lets a descent skip subtrees with nothing to run. It is cleared beforehand, so that
    // a clip added by a script can raise it again.
    if (removed_ || !std::exchange(pendingInside_, false)) return;
    if (std::exchange(scriptPending_, false)) {
        // A script on frame 3 that calls `gotoAndStop(5)` runs frame 5's scripts within that call.
        // The count has changed on return, so the rest of frame 3's scripts are dropped. Comparing
        // frame numbers would miss a script that leaves the frame and comes back.
        const unsigned entry = entries_;
        const int frame = frame_;
        for (auto script = scripts_.lower_bound(frame); script != scripts_.end() && script->first == frame;
             ++script) {
            script->second();
            if (removed_ || entries_ != entry) break;
        }
    }
    for (const auto& child : std::vector{children_}) child->runPendingScripts();
}

void Clip::markPending() {
    // Flags the way up to the root, since a descent turns back at an ancestor whose flag is down.
    for (Clip* clip = this; clip; clip = clip->parent_) clip->pendingInside_ = true;
}

// The tree.

Clip* Clip::find(std::string_view name) const {
    // Of several children with the same name, the lowest is found.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Clip& Clip::child(std::string_view name) const {
    Clip* found = find(name);
    if (!found) {
        throw ArtError(path() + " has no child \"" + std::string{name} + "\" on frame " +
                       std::to_string(frame_));
    }
    return *found;
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return child(std::string{prefix} + std::to_string(number));
}

bool Clip::within(const Clip& ancestor) const {
    return this == &ancestor || (parent_ && parent_->within(ancestor));
}

Clip& Clip::add(std::string_view symbolName, std::string name) {
    return add(stage_.art().symbol(symbolName), std::move(name));
}

Clip& Clip::add(const Symbol& symbol, std::string name) {
    Clip& child = create(symbol, std::move(name), nullptr);
    // Class code is bound at once, while the scripts are only marked for a later descent of
    // `runPendingScripts`.
    child.bindClasses();
    markPending();
    return child;
}

void Clip::remove() {
    // The root cannot be removed. A clip inside a removed one is already marked, so it stays in
    // its parent's list.
    if (removed_ || !parent_) return;
    markRemoved();
    // Stored before the erase, which may drop the last other owner and would then destroy this
    // clip in the middle of its own call.
    stage_.removed_.push_back(shared_from_this());
    parent_->children_.erase(parent_->children_.begin() + index());
}

void Clip::markRemoved() {
    removed_ = true;
    for (const auto& child : children_) child->markRemoved();
}

int Clip::index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(),
                                         [this](const auto& sibling) { return sibling.get() == this; }) -
                            siblings.begin());
}

void Clip::setIndex(int index) {
    if (removed_ || !parent_) return;
    auto& siblings = parent_->children_;
    // Keeps the clip alive while it is out of the list.
    const auto self = shared_from_this();
    std::erase(siblings, self);
    // The index counts places without the clip itself: with four children, `raise` passes 4, which
    // is clamped to 3, the top.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

void Clip::raise() {
    if (parent_) setIndex(static_cast<int>(parent_->children_.size()));
}

// The look.

void Clip::setText(std::string text) {
    if (!symbol_.text) throw ArtError(path() + " is not a text field");
    text_ = std::move(text);
}

Matrix Clip::toStage() const {
    return parent_ ? parent_->toStage() * pose.matrix() : pose.matrix();
}

Rect Clip::box() const {
    if (symbol_.shape) return toStage().apply(symbol_.shape->box);
    Rect all;
    for (const auto& child : children_) all = all.united(child->box());
    return all;
}

// Input.

void Clip::on(Pointer event, std::string_view name, Action handler) {
    for (const auto& known : handlers_) {
        if (known->event == event && known->name == name) {
            // Only the action changes, so the handler keeps its place in the order.
            known->action = std::move(handler);
            return;
        }
    }
    handlers_.push_back(std::make_shared<Handler>(Handler{event, std::string{name}, std::move(handler)}));
}

void Clip::off(Pointer event, std::string_view name) {
    for (const auto& handler : handlers_) {
        // Handlers are shared, so the flag tells a holder of one that it has been taken off.
        if (handler->event == event && handler->name == name) handler->registered = false;
    }
    std::erase_if(handlers_, [](const auto& handler) { return !handler->registered; });
}

bool Clip::listens(Pointer event) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [event](const auto& handler) { return handler->event == event; });
}

void Clip::arm(Action handler, Pointer event) {
    handCursor = true;
    // The fixed name makes a second arming for the same event replace the first, and leaves
    // handlers under other names alone.
    on(event, armedHandler, std::move(handler));
}

void Clip::disarm() {
    handCursor = false;
    // The event given to `arm` is not recorded, so all four are tried.
    for (const Pointer event : {Pointer::Press, Pointer::Release, Pointer::Click, Pointer::Move}) {
        off(event, armedHandler);
    }
}

Point Clip::pointer() const {
    return toStage().inverse().apply(stage_.pointer());
}

// Time.

Timer Clip::schedule(Job job) {
    job.owner = *this;
    // Callers give a delay, but jobs are kept in stage time: 200 ms asked for at 1000 ms falls due
    // at 1200 ms.
    job.due += stage_.now();
    return stage_.scheduler_.add(std::move(job));
}

Timer Clip::after(Time delay, Action action) {
    return schedule({.due = delay, .action = std::move(action)});
}

Timer Clip::every(Time period, Action action) {
    return schedule({.due = period, .action = std::move(action), .period = period, .endless = true});
}

void Clip::onTick(std::string_view name, Action tick) {
    if (!ticks_.contains(name)) ticks_.emplace(name, every(periodOf(tickRate), std::move(tick)));
}

void Clip::offTick(std::string_view name) {
    const auto tick = ticks_.find(name);
    if (tick == ticks_.end()) return;
    // Erasing the handle alone would leave the job running.
    tick->second.cancel();
    ticks_.erase(tick);
}

Timer Clip::tween(Tween tween) {
    // `then` is taken out before the tween moves into `follow`. An empty one is replaced, since
    // calling an empty std::function throws.
    Job job{.due = tween.over, .action = tween.then ? std::exchange(tween.then, {}) : [] {}};
    // Works from the starting pose, not the latest: 100 ms into a tween of 400 ms applies 0.25.
    // From the end on the share is exactly 1, a test that also spares a tween of no length the
    // division by zero.
    job.follow = [this, tween = std::move(tween), start = pose, began = stage_.now()](Time now) {
        const std::chrono::duration<double> passed = now - began;
        tween.apply(start, passed >= tween.over ? 1 : passed / tween.over, pose);
    };
    return schedule(std::move(job));
}

bool Clip::busy() const {
    return stage_.scheduler_.any([this](const Job& job) {
        if (job.endless) return false;
        // Climbs from the job's owner towards this clip. An `endless` clip on the way, this one
        // included, breaks off the climb, so the job does not count.
        for (const Clip* clip = job.owner.get(); clip && !clip->endless; clip = clip->parent_) {
            if (clip == this) return true;
        }
        return false;
    });
}

// Named values.

int Clip::value(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Clip::setValue(std::string_view name, int value) {
    values_.insert_or_assign(std::string{name}, value);
}

}  // namespace tarsel
