#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/state_store.h"
#include "timeline/clip.h"

namespace tarsel {

class GameClip;
class Scene;

/// A question about the game: a flag (is it set?), an item or a part (has it been taken?), a lambda, or
/// several joined by `&&`, `||` and `!`. One that is left out of a row always holds.
class Condition {
public:
    // NOLINTBEGIN(google-explicit-constructor): rows are written with the bare names
    Condition() = default;
    Condition(Flag flag);
    Condition(Item item);
    Condition(Part part);
    template <std::predicate<Scene&> Test>
    Condition(Test test) : test_(std::move(test)) {}
    // NOLINTEND(google-explicit-constructor)

    bool holdsIn(Scene& scene) const { return !test_ || test_(scene); }

private:
    std::function<bool(Scene&)> test_;
};

Condition operator&&(const Condition& a, const Condition& b);
Condition operator||(const Condition& a, const Condition& b);
Condition operator!(const Condition& condition);
/// All of a run of consecutive flags.
Condition allOf(Flag first, int count);

/// Sends a clip to a frame. A bare label or number stops it there; see `playFrom`.
struct Move {
    // NOLINTBEGIN(google-explicit-constructor)
    Move(Frame to, bool playOn = false) : frame(to), plays(playOn) {}
    Move(const char* label) : frame(label) {}
    Move(int number) : frame(number) {}
    // NOLINTEND(google-explicit-constructor)

    void send(Clip& clip) const { plays ? clip.gotoAndPlay(frame) : clip.gotoAndStop(frame); }

    Frame frame;
    bool plays = false;
};

inline Move stopAt(Frame frame) {
    return {frame};
}
inline Move playFrom(Frame frame) {
    return {frame, true};
}

/// Something that happens: a flag (it is set), a move of the clip, a lambda, one of `runtime/effects.h`,
/// or a braced list of these, in order. One that is left out of a row does nothing.
class Effect {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    Effect() = default;
    Effect(Flag flag);
    Effect(Move move);
    Effect(std::initializer_list<Effect> effects);
    template <std::invocable<Scene&> Script>
    Effect(Script script) : script_(std::move(script)) {}
    // NOLINTEND(google-explicit-constructor)

    void runIn(Scene& scene) const {
        if (script_) script_(scene);
    }

private:
    std::function<void(Scene&)> script_;
};

/// A coded clip with the game round it: what every script and handler works with. It lives as long as
/// its clip, so the clip's scripts, its children's handlers and its delays may capture it by reference.
class Scene {
public:
    Scene(Clip& sceneClip, GameClip& gameClip);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of another coded clip, such as this one's parent.
    static Scene& of(const Clip& clip);

    Clip& clip;
    GameClip& game;
    StateStore& state;

    Clip& child(std::string_view name) const { return clip.child(name); }
    Clip& child(std::string_view prefix, int number) const { return clip.child(prefix, number); }

    bool has(const Condition& condition) { return condition.holdsIn(*this); }
    void run(const Effect& effect) { effect.runIn(*this); }
    void set(Flag flag, bool value = true) { state.HitProcessArr[flag] = value; }

    void inputOff();
    void inputOn();
    void playSound(std::string_view name);
    double random() const;
    /// Runs `action` later, if the clip is still there. Input stays as it is.
    Timer after(Time delay, Action action) { return clip.after(delay, std::move(action)); }
    /// Turns input off for a while. Then input comes back, and `action` runs if the clip is still there.
    void pause(Time delay, Action action);
    /// The same, for as long as it takes to tween one of the clip's children.
    void tweenBlocking(Clip& moved, Tween tween);

    /// Gives the clip a script that stops it on a frame and then runs `script`.
    void restOn(Frame frame, Action script);
};

/// How long a solved lock shows its right setting before it opens.
inline constexpr Time lockDelay = 300ms;

}  // namespace tarsel
