/*
 * Checks the rules by which clips on a stage run: the order of frame scripts, playing and looping,
 * the life of children, pointer events, what a finger down may bring up, and timed work. Each test
 * describes small symbols in `art`, adds clips to the stage's root, then drives them by
 * dispatches, taps or a clock that moves only when told to. Scripts and handlers write to a shared
 * log whose order is compared. Symbols and `scripts` entries have to be there before `add`, which
 * binds and starts the clip; clearing the log afterwards drops its first entries.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "timeline/stage.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Symbols made in code, for the clips of one test.
class Art : public ArtLibrary {
public:
    const Symbol& symbol(std::string_view name) override {
        const auto found = symbols_.find(name);
        if (found == symbols_.end()) throw ArtError("no symbol " + std::string{name});
        return found->second;
    }
    Symbol& operator[](const std::string& name) { return symbols_[name]; }

private:
    // The transparent comparison lets find take a string_view as it is. Map entries also stay
    // where they are as others are added, so a symbol handed out by reference remains valid.
    std::map<std::string, Symbol, std::less<>> symbols_;
};

/// An invisible tap area.
std::shared_ptr<const Symbol> area(Rect box) {
    auto symbol = std::make_shared<Symbol>();
    symbol->shape = Shape{.box = box};
    return symbol;
}

Placement child(std::string name, std::string file, std::vector<FrameSpan> frames = {}) {
    return {.name = std::move(name), .file = std::move(file), .frames = std::move(frames)};
}

Placement tapArea(Rect box, std::vector<FrameSpan> frames = {}) {
    return {.symbol = area(box), .frames = std::move(frames)};
}

class Timeline : public testing::Test {
protected:
    Timeline() {
        // Each class's scripts log "<name>@<frame>"; a test adds more through `scripts`.
        stage.root().setClassBinder([this](Clip& clip, std::string_view className) {
            for (int frame = 1; frame <= clip.frameCount(); ++frame) {
                clip.onFrame(frame, [this, &clip, frame] {
                    log.push_back(clip.name() + "@" + std::to_string(frame));
                });
            }
            // Looked up by class name, while the log uses the clip's own name. The extra handlers
            // are registered after the logging one and run after it, so a frame's log entry comes
            // before whatever its script adds.
            if (const auto extra = scripts.find(std::string{className}); extra != scripts.end()) {
                extra->second(clip);
            }
        });
    }

    Clip& add(const std::string& symbol, std::string name) {
        Clip* made = nullptr;
        // The dispatch has finished when this returns, so the clip's frame 1 script has already
        // written to the log.
        stage.dispatch([&] { made = &stage.root().add(symbol, std::move(name)); });
        return *made;
    }
    void at(const Action& action) { stage.dispatch(action); }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    Art art;
    // Built from `art`, which is therefore declared first. The callable gives 0.5 each time, so
    // nothing that draws on it varies from run to run.
    Stage stage{art, [] { return 0.5; }};
    std::vector<std::string> log;
    std::map<std::string, std::function<void(Clip&)>> scripts;
};

TEST_F(Timeline, AJumpRunsItsScriptAtOnceAlsoFromInsideAnotherScript) {
    art["A"] = {.className = "A", .frameCount = 3};
    scripts["A"] = [this](Clip& clip) {
        // The jump behaves like a call: frame 3's script runs to its end before the next line
        // here, which is why "a@3" is logged ahead of "back in 2".
        clip.onFrame(2, [this, &clip] {
            clip.gotoAndStop(3);
            log.push_back("back in 2");
        });
    };
    Clip& a = add("A", "a");
    log.clear();

    at([&] {
        a.gotoAndStop(2);
        log.push_back("sender goes on");
    });
    EXPECT_THAT(log, ElementsAre("a@2", "a@3", "back in 2", "sender goes on"));
    EXPECT_EQ(a.frame(), 3);

    log.clear();
    at([&] { a.gotoAndStop(3); });
    EXPECT_THAT(log, IsEmpty()) << "a jump to the frame it stands on runs nothing";
}

TEST_F(Timeline, NewChildrenExistBeforeAnyScriptAndRunAfterTheirParentLowestFirst) {
    art["C"] = {.className = "C", .frameCount = 2};
    art["P"] = {.className = "P",
                .frameCount = 2,
                .children = {child("low", "C", {{2, 2}}), child("high", "C", {{2, 2}})}};
    scripts["P"] = [this](Clip& parent) {
        parent.onFrame(2, [this, &parent] {
            log.push_back(parent.find("high") ? "both exist" : "high is missing");
            // Sent on before its first script: it runs only the script of its new frame.
            parent.child("low").gotoAndStop(2);
        });
    };
    Clip& parent = add("P", "p");
    log.clear();

    at([&] { parent.gotoAndStop(2); });
    // "low@1" is missing because low had left frame 1 before its turn came. "high@1" is last
    // although high existed from the start, as children wait for their parent's script to end.
    EXPECT_THAT(log, ElementsAre("p@2", "both exist", "low@2", "high@1"));
}

TEST_F(Timeline, AStopInAScriptBeatsThePlayThatLedThereAndNothingWrapsUnlessItLoops) {
    art["A"] = {.className = "A", .frameCount = 4};
    // The clip has a fourth frame, so resting on 3 after a whole second can only be the work of
    // this stop.
    scripts["A"] = [](Clip& clip) { clip.onFrame(3, [&clip] { clip.stop(); }); };
    art["Loop"] = {.className = "Loop", .frameCount = 3, .loops = true};
    art["Once"] = {.className = "Once", .frameCount = 3};
    Clip& a = add("A", "a");
    Clip& loop = add("Loop", "loop");
    Clip& once = add("Once", "once");
    EXPECT_EQ(a.frame(), 1) << "a new clip rests on frame 1";

    at([&] {
        a.gotoAndPlay(2);
        loop.play();
        once.play();
    });
    stage.advanceTo(stage.now() + 1000ms);
    EXPECT_EQ(a.frame(), 3);
    EXPECT_FALSE(a.playing());
    EXPECT_EQ(once.frame(), 3);
    EXPECT_FALSE(once.playing());
    EXPECT_TRUE(loop.playing());
    // One second is 30 steps from frame 1, ten full rounds of three frames, which end on frame 1
    // again. The clip without `loops` stopped on its last frame after two steps.
    EXPECT_EQ(loop.frame(), 30 % 3 + 1) << "30 frames a second, round and round";
}

TEST_F(Timeline, AClipWithARateOfItsOwnKeepsIt) {
    art["Fast"] = {.className = "Fast", .frameCount = 500, .rate = 120};
    Clip& fast = add("Fast", "fast");
    at([&] { fast.play(); });
    stage.advanceTo(stage.now() + 1000ms);
    // 120 steps from frame 1 lead to 121; at the usual 30 a second it would be 31. The 500 frames
    // keep the clip from reaching its end first.
    EXPECT_EQ(fast.frame(), 121);
}

TEST_F(Timeline, TheCurrentLabelIsTheLastAtOrBeforeTheFrame) {
    // Two labels share frame 3: the one listed later is reported as current, yet a jump to "b2"
    // still finds the frame.
    art["A"] = {.frameCount = 6, .labels = {{"b1", 1}, {"b2", 3}, {"b3", 3}}};
    Clip& a = add("A", "a");
    const std::pair<int, std::string_view> cases[] = {{1, "b1"}, {2, "b1"}, {3, "b3"}, {6, "b3"}};
    for (const auto& [frame, label] : cases) {
        at([&] { a.gotoAndStop(frame); });
        EXPECT_EQ(a.label(), label) << "on frame " << frame;
    }
    at([&] { a.gotoAndStop("b2"); });
    EXPECT_EQ(a.frame(), 3);
    EXPECT_THROW(a.numberOf("b9"), ArtError);
    // The clip has six frames; a number past the end throws and is not cut down to the last.
    EXPECT_THROW(a.numberOf(7), ArtError);
}

TEST_F(Timeline, AChildLivesWhileItsParentStaysWithinItsFramesAndIsNewAfterwards) {
    art["C"] = {.className = "C"};
    // The child has two spans with a gap at frame 3: moving within the first keeps the same
    // object, and crossing the gap ends it.
    art["P"] = {.frameCount = 4, .children = {child("c", "C", {{1, 2}, {4, 4}})}};
    Clip& parent = add("P", "p");
    Clip* first = &parent.child("c");
    first->setValue("turns", 3);
    const ClipRef kept{*first};

    at([&] { parent.gotoAndStop(2); });
    EXPECT_EQ(&parent.child("c"), first);
    EXPECT_EQ(parent.child("c").value("turns"), 3);

    at([&] { parent.gotoAndStop(3); });
    EXPECT_EQ(parent.find("c"), nullptr);
    EXPECT_FALSE(kept) << "a reference to a removed clip expires";
    EXPECT_THROW(*kept, std::logic_error);

    at([&] { parent.gotoAndStop(4); });
    // A value that was never set reads 0, so the 3 went with the old child.
    EXPECT_EQ(parent.child("c").value("turns"), 0) << "coming back makes a new child";
}

TEST_F(Timeline, AClipRemovedByItsOwnHandlerGoesAtOnceAndIsDestroyedAfterTheDispatch) {
    art["Button"] = {.className = "Button", .children = {tapArea({0, 0, 100, 100})}};
    art["Panel"] = {.className = "Panel", .children = {child("button", "Button")}};
    Clip& panel = add("Panel", "panel");
    Clip& button = panel.child("button");
    // A weak pointer sees the moment of destruction without putting it off, as a shared one would.
    std::weak_ptr<Clip> alive = button.weak_from_this();

    button.on(Pointer::Click, "close", [&] {
        panel.remove();
        log.push_back(alive.expired() ? "destroyed too soon" : "still there");
        // The removed panel still has its button, since removal takes the panel from its parent
        // and leaves its own children in place until it is destroyed.
        log.push_back(panel.find("button") ? "button" : "");
    });
    // Without the removal the click would bubble from the button to this handler; it has to stop
    // at a clip that is gone.
    panel.on(Pointer::Click, "heard", [this] { log.push_back("the removed panel heard it"); });
    log.clear();

    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("still there", "button"));
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(stage.root().find("panel"), nullptr);

    log.clear();
    tap({50, 50});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Timeline, APointerEventBubblesFromTheTopmostClipThatCanBeHit) {
    art["Leaf"] = {.className = "Leaf", .children = {tapArea({0, 0, 100, 100})}};
    // Both leaves cover the same area, and "over" is on top because it is placed later.
    art["Pair"] = {.className = "Pair", .children = {child("under", "Leaf"), child("over", "Leaf")}};
    Clip& pair = add("Pair", "pair");
    pair.child("under").on(Pointer::Click, "log", [this] { log.push_back("under"); });
    pair.child("over").on(Pointer::Click, "log", [this, &pair] {
        log.push_back("over");
        // Added during the dispatch: it does not hear this event.
        pair.on(Pointer::Click, "late", [this] { log.push_back("late"); });
    });
    // Registering twice leaves one; removing what is absent does nothing.
    pair.on(Pointer::Click, "log", [this] { log.push_back("first"); });
    // Takes the place of the handler registered under the same name, so "first" appears in no log.
    pair.on(Pointer::Click, "log", [this] { log.push_back("pair"); });
    pair.off(Pointer::Click, "absent");
    log.clear();

    tap({50, 50});
    EXPECT_THAT(log, ElementsAre("over", "pair"));

    log.clear();
    pair.child("over").inputEnabled = false;
    tap({50, 50});
    // The same point now hits the leaf below. "late", added during the first tap, is heard from
    // this one on, after the handler that was there before it.
    EXPECT_THAT(log, ElementsAre("under", "pair", "late"));

    log.clear();
    pair.inputEnabled = false;
    tap({50, 50});
    EXPECT_THAT(log, IsEmpty()) << "input off holds for all inside";
}

TEST_F(Timeline, AClickIsAPressAndAReleaseOnTheSameClip) {
    art["Leaf"] = {.className = "Leaf", .children = {tapArea({0, 0, 100, 100})}};
    Clip& left = add("Leaf", "left");
    Clip& right = add("Leaf", "right");
    // The leaf now covers x from 200 to 300, so the release at 250 falls on it while the press at
    // 50 fell on the other.
    right.pose.position = {200, 0};
    for (Clip* clip : {&left, &right}) {
        clip->on(Pointer::Press, "log", [this, clip] { log.push_back(clip->name() + " press"); });
        clip->on(Pointer::Release, "log", [this, clip] { log.push_back(clip->name() + " release"); });
        clip->on(Pointer::Click, "log", [this, clip] { log.push_back(clip->name() + " click"); });
    }
    log.clear();

    stage.press({50, 50});
    stage.release({250, 50});
    // Each clip hears only its own half, and without both halves neither gets a click.
    EXPECT_THAT(log, ElementsAre("left press", "right release"));
}

TEST_F(Timeline, AFingerDownIsWithinWhatItsClipsMayShowNext) {
    // A spot that opens on its second frame into a close-up with a back button, whose lid opens on its own
    // second frame.
    art["Lid"] = {.children = {tapArea({0, 0, 50, 50})}};
    art["CloseUp"] = {.frameCount = 2,
                      .children = {tapArea({0, 0, 100, 100}), child("lid", "Lid", {{2, 2}})}};
    art["Back"] = {.children = {tapArea({80, 0, 20, 20})}};
    art["Spot"] = {.frameCount = 2,
                   .children = {tapArea({0, 0, 100, 100}, {{1, 1}}), child("dd", "CloseUp", {{2, 2}}),
                                child("back", "Back", {{2, 2}})}};
    art["Room"] = {.children = {child("mv1", "Spot")}};
    Clip& room = add("Room", "room");

    stage.press({50, 50});
    // The spot stands on its first frame, so it is named along with what its second frame brings.
    // The lid is missing because it is a further step away, on the close-up's second frame, and
    // the room because it has no second frame.
    EXPECT_THAT(stage.pressedWithin(), ElementsAre("Spot", "CloseUp", "Back"));
    stage.release({50, 50});
    EXPECT_THAT(stage.pressedWithin(), IsEmpty());

    at([&room] { room.child("mv1").gotoAndStop(2); });
    stage.press({50, 50});
    // The spot has moved on and drops out; the close-up, now on show at its first frame, takes its
    // place with the lid it would reveal.
    EXPECT_THAT(stage.pressedWithin(), ElementsAre("CloseUp", "Lid"));
    stage.release({50, 50});
    at([&room] { room.child("mv1").child("dd").gotoAndStop(2); });
    // This point lies inside the lid's 50 by 50 area, so the lid is under the finger as well.
    stage.press({25, 25});
    EXPECT_THAT(stage.pressedWithin(), IsEmpty())
        << "neither stands on its first frame, nor has more to show";
    stage.release({25, 25});
    stage.press({200, 200});
    EXPECT_THAT(stage.pressedWithin(), IsEmpty()) << "nothing under the finger";
}

TEST_F(Timeline, AFingerDownMayShowWhatItsClipsHoldOnTheirOtherFrames) {
    const auto picture = [](std::string file, std::vector<FrameSpan> frames) {
        auto symbol = std::make_shared<Symbol>();
        symbol->picture = Picture{.file = std::move(file), .box = {0, 0, 10, 10}};
        return Placement{.symbol = std::move(symbol), .frames = std::move(frames)};
    };
    // A drawer of three states in a close-up, whose lid, held inline on its second frame, shows its own
    // second frame only later.
    art["Drawer"] = {.frameCount = 3,
                     .children = {picture("shut", {{1, 1}}), picture("open", {{2, 2}}),
                                  picture("empty", {{3, 3}}), tapArea({0, 0, 50, 50})}};
    // Held as a symbol in the placement and not by file name, so that pictures inside such a child
    // are looked for too.
    auto lid = std::make_shared<Symbol>(
        Symbol{.frameCount = 2, .children = {picture("lid", {{1, 1}}), picture("lid raised", {{2, 2}})}});
    art["CloseUp"] = {.frameCount = 2,
                      .children = {child("drawer", "Drawer"), Placement{.symbol = lid, .frames = {{2, 2}}}}};
    Clip& closeUp = add("CloseUp", "closeUp");
    const auto files = [this](std::size_t most) {
        std::vector<std::string> names;
        for (const Picture* shown : stage.pressedMayShow(most)) names.push_back(shown->file);
        return names;
    };

    stage.press({25, 25});
    // The drawer stands on "shut", which is therefore left out. "lid raised" is left out because
    // the lid would come up on its own first frame.
    EXPECT_THAT(files(48), ElementsAre("open", "empty", "lid"))
        << "the next frame's first, the inner clip's first";
    EXPECT_THAT(files(1), ElementsAre("open"));
    stage.release({25, 25});
    at([&closeUp] { closeUp.child("drawer").gotoAndStop(2); });
    stage.press({25, 25});
    // From frame 2 of 3 the order is 3, then 1. The limit of 2 is used up by the drawer, so the
    // close-up's lid does not appear.
    EXPECT_THAT(files(2), ElementsAre("empty", "shut")) << "after the last frame, the first";
    stage.release({25, 25});
    stage.press({200, 200});
    EXPECT_THAT(files(48), IsEmpty()) << "nothing under the finger";
}

TEST_F(Timeline, AFingerDownHearsWhatATapBringsUpFromTheClipsThatAnswerIt) {
    // A beam in a darkness, both of which say what a tap on them opens elsewhere; only the beam answers.
    art["Beam"] = {.children = {tapArea({0, 0, 50, 50})}};
    art["Darkness"] = {.children = {tapArea({0, 0, 100, 100}), child("beam", "Beam")}};
    Clip& darkness = add("Darkness", "darkness");
    Clip& beam = darkness.child("beam");
    int asked = 0;
    // Counts its calls, so the test can tell that an unarmed clip is not even asked.
    beam.shows = [&asked] {
        ++asked;
        return std::vector<std::string>{"fuse box", "cupboard"};
    };
    darkness.shows = [] { return std::vector<std::string>{"cupboard", "room"}; };

    stage.press({25, 25});
    EXPECT_THAT(stage.pressedShows(), IsEmpty()) << "neither answers a tap yet";
    EXPECT_EQ(asked, 0);
    stage.release({25, 25});

    beam.arm([] {});
    stage.press({25, 25});
    EXPECT_THAT(stage.pressedShows(), ElementsAre("fuse box", "cupboard"));
    stage.release({25, 25});
    // Armed for a press and not with the default, which counts as answering a tap just the same.
    darkness.arm([] {}, Pointer::Press);
    stage.press({25, 25});
    // Both clips name "cupboard"; it keeps the place the beam gave it and is not repeated for the
    // darkness.
    EXPECT_THAT(stage.pressedShows(), ElementsAre("fuse box", "cupboard", "room"))
        << "the innermost first, once";
    stage.release({25, 25});
    EXPECT_THAT(stage.pressedShows(), IsEmpty()) << "no finger down";
    beam.disarm();
    // Outside the beam's 50 by 50 area but inside the darkness's, so only the darkness is asked.
    stage.press({75, 75});
    EXPECT_THAT(stage.pressedShows(), ElementsAre("cupboard", "room"));
}

TEST_F(Timeline, TimeOfARemovedClipEndsWithoutItsCall) {
    art["A"] = {.className = "A", .frameCount = 5};
    Clip& a = add("A", "a");
    Clip& b = add("A", "b");
    int calls = 0;
    at([&] {
        a.after(100ms, [&calls] { ++calls; });
        a.every(50ms, [&calls] { ++calls; });
        a.onTick("tick", [&calls] { ++calls; });
        a.tween({.x = 100, .over = 300ms, .then = [&calls] { ++calls; }});
        a.play();
        // The control: b's delay has to fire, which shows that the clock really passed the times
        // at which a's work was due.
        b.after(100ms, [this] { log.push_back("b's delay"); });
    });
    EXPECT_TRUE(a.busy());

    // Every kind of timed work of the clip is still pending here: a delay, a repeat, a tick, a
    // tween and its playing.
    at([&] { a.remove(); });
    log.clear();
    stage.advanceTo(stage.now() + 1000ms);
    EXPECT_EQ(calls, 0);
    // Had a gone on playing, entries such as "a@2" would stand here too.
    EXPECT_THAT(log, ElementsAre("b's delay"));
    EXPECT_FALSE(stage.nextDue()) << "nothing is left to wake the stage";
}

TEST_F(Timeline, ATweenMovesFromWhereTheClipStandsAndCallsOnceAtItsEnd) {
    art["A"] = {.className = "A"};
    Clip& a = add("A", "a");
    a.pose.position = {10, 20};
    int ends = 0;
    at([&] {
        a.tween({.x = 110, .alpha = 0, .over = 200ms, .ease = Ease::Linear, .then = [&ends] { ++ends; }});
    });

    stage.advanceTo(stage.now() + 100ms);
    // Half of 200 ms at a linear pace covers half the way from 10 to 110, so 60. The tween names
    // no y, which keeps its 20.
    EXPECT_DOUBLE_EQ(a.pose.position.x, 60);
    EXPECT_DOUBLE_EQ(a.pose.position.y, 20);
    EXPECT_TRUE(stage.tweening());

    // Goes to 600 ms, well past the end at 200: the values stop exactly at their targets and the
    // final call is not repeated.
    stage.advanceTo(stage.now() + 500ms);
    EXPECT_DOUBLE_EQ(a.pose.position.x, 110);
    EXPECT_DOUBLE_EQ(a.pose.alpha, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stage.tweening());
}

TEST_F(Timeline, ADelayFromAScriptOfANewClipRunsAfterTheDispatchThatMadeIt) {
    art["A"] = {.className = "A", .frameCount = 2};
    scripts["A"] = [this](Clip& clip) {
        clip.onFrame(1, [this, &clip] { clip.after(10ms, [this] { log.push_back("delay"); }); });
    };
    add("A", "a");
    EXPECT_THAT(log, ElementsAre("a@1"));
    // The delay counts from the moment the script asked for it, and falls due when the clock
    // reaches exactly 10 ms.
    stage.advanceTo(stage.now() + 10ms);
    EXPECT_THAT(log, ElementsAre("a@1", "delay"));
}

}  // namespace
}  // namespace tarsel
