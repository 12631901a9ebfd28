/*
 * Builds the garage's clip library: each add function ties symbol names to behaviours, and
 * episode() runs them all over one Library and returns it with the room and its closing hook. The
 * clips work together mainly through flags, items and finished hotspots in the scene's state, so
 * lightOn, set at the fuse box, also decides what the projector and the room views show. The
 * lambdas run later, when a Scene is at hand, and so must not hold references to locals of the add
 * functions.
 */
#include "episodes/room7/episode.h"

#include "episodes/room7/clips.h"
#include "episodes/room7/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"

namespace tarsel::room7 {
namespace {

/// The room's one light, which is also the darkness over it until the fuse is in.
void addLight(Library& library) {
    // Both frames let clicks through, as the clip lies over the room and the things to be clicked
    // are beneath it.
    library.add("Symbol377_353", Rest{.at = 1, .then = clickThrough()}, FlagView{{flag::lightOn}},
                Rest{.at = 2, .then = clickThrough()});
}

/// The projector shows its slide only with the light on.
void addProjector(Library& library) {
    // The effects at b2 look at the light when the clip comes to rest there. A slide put in while
    // it is dark shows darkNote and leaves wheelsSeen unset, so b2 has to be reached again with
    // the light on.
    library.add(
        "Symbol2copy8_204", Target{.at = "b1", .hint = page::slide, .done = flag::slideIn, .result = "b2"},
        Rest{.at = "b1", .then = show("LightMc", flag::lightOn)},
        Rest{.at = "b2",
             .then = {flag::slideIn, show("LightIMgClip", flag::lightOn),
                      show("darkNote", !Condition{flag::lightOn}), when(flag::lightOn, flag::wheelsSeen)}});
}

void addLocker(Library& library) {
    // The slide and the spanner can be taken in either order, so both pickups carry this effect
    // and the later one meets the condition. On one pickup alone, it would miss the case where
    // that one is taken first.
    const Effect finishWhenBare = when(item::slide && item::spanner, finish(hotspot::locker));
    // Each stage starts on the frame where the last one ends: the key leads from b1 to b2, the
    // door to b3 and the cutters to b5, where the slide can be taken.
    library.add("Symbol8copy13_321",
                Target{.at = "b1", .hint = page::padlockKey, .done = flag::padlockOff, .result = "b2"},
                Rest{.at = "b2", .then = flag::padlockOff},
                Door{.at = "b2", .opened = flag::lockerOpen, .opensTo = "b3"},
                Target{.at = "b3", .hint = page::boltCutters, .done = flag::chainCut, .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::chainCut},
                Pickup{.at = "b5", .item = item::slide, .then = finishWhenBare});
    library.add("Symbol542_324", Pickup{.item = item::spanner, .then = finishWhenBare});
    library.add("SpannerHookView", FlagView{{item::spanner}});
    // object65 stands for item 65, the slide, and shows until that is taken.
    library.add("Symbol2_319", FlagView{{flag::lockerOpen, flag::chainCut}},
                Rest{.at = 3, .then = show("object65", !item::slide)});
}

/// Both doors and the key on its hook each hold a bolt of the racing cabinet.
void addCupboard(Library& library) {
    // Three acts in any order free the cabinet, so both doors and the key's pickup run this check,
    // and whichever comes last finishes the cupboard and unlocks the cabinet together.
    const Effect freeCabinet = when(flag::leftDoorOpen && flag::rightDoorOpen && item::padlockKey,
                                    {finish(hotspot::cupboard), unlock(hotspot::raceCabinet)});
    for (const auto& [className, opened] :
         {std::pair{"Symbol321_291", flag::leftDoorOpen}, std::pair{"Symbol331_289", flag::rightDoorOpen}}) {
        library.add(className, Door{.opened = opened, .then = freeCabinet, .opensTo = 2});
    }
    // The key's hook draws the lowest bolt once the key is off it.
    const Effect hookBolt = {show("boltIn", !item::padlockKey), show("boltOut", item::padlockKey)};
    // hookBolt is needed twice: at rest it draws the bolt as the state has it, and after the
    // pickup it redraws it at once.
    library.add("Symbol12copy6_288", Rest{.then = hookBolt},
                Pickup{.item = item::padlockKey, .then = {freeCabinet, hookBolt}});
}

void addFuseBox(Library& library) {
    const auto lightUp = [](Scene& scene) {
        // The clip can come to rest at b5 on later visits too; this check keeps the completion and
        // the change of LClip to the first time.
        if (scene.state.CompleteArr[hotspot::fuseBox]) return;
        scene.state.CompleteArr[hotspot::fuseBox] = true;
        scene.game.room().child("LClip").gotoAndStop(2);
    };
    // The way in runs through two locks: the key is used at b1, door1 opens at b2 and the fuse
    // goes in at b3. Once lightOn is set, door1 has b5 as its result, past the place for the fuse.
    library.add(
        "Symbol4copy5_211", Door{.openWhen = flag::coverUnlocked, .opensTo = "b1", .result = "b3"},
        Target{.at = "b1", .hint = page::cabinetKey, .done = flag::coverUnlocked, .result = "b2"},
        Rest{.at = "b2", .then = flag::coverUnlocked},
        Door{.at = "b2", .child = "door1", .openWhen = flag::lightOn, .opensTo = "b3", .result = "b5"},
        Target{.at = "b3", .hint = page::fuse, .done = flag::lightOn, .result = "b5"},
        Animation{.from = "b4", .to = "b5", .first = flag::lightOn}, Rest{.at = "b5", .then = lightUp});
}

/// The car: its dashboard and the badge on its boot are the four-dial box's clue.
void addCar(Library& library) {
    // The hint button goes first, so that a boot reopened on a continued game can show it again.
    library.add("Symbol25copy4_306", Rest{.at = 2, .then = showHintButton(never())},
                Holder{inner::dashboard, inner::boot});
    // Coming to rest on the frame is enough to count the gauges as seen, as it is for the badge at
    // b1 below; no click is asked for.
    library.add("Symbol27copy3_313", Rest{.at = 2, .then = flag::gaugesSeen});
    // Taking the key finishes the boot and the car only if fourDialsSolved is already set, since
    // the dashboard and the badge are wanted as clues until then.
    library.add("Symbol26copy11_308", Rest{.at = 1, .then = showHintButton(never())},
                Rest{.at = "b1", .then = flag::badgeSeen},
                Target{.at = "b1", .hint = page::bootHandle, .done = flag::handleFitted, .result = "b3"},
                Rest{.at = "b1", .then = showHintButton({})},
                Animation{.from = "b2", .to = "b3", .first = {flag::handleFitted, showHintButton(never())}},
                Pickup{.at = "b3",
                       .item = item::cabinetKey,
                       .then = when(flag::fourDialsSolved, {finish(inner::boot), finish(hotspot::car)})});
}

/// Thirteen loose rungs, seven on the first screen and six on the second.
void addLadder(Library& library) {
    constexpr int firstScreen = 7;
    constexpr int rungs = Rung::last;
    // Makes the set-up for one screen. shownFrom is compared with LadderCount, which runs on over
    // both screens: UBtn1 shows from 7, UBtn2 from 13, not from 6. The button's name is a view of
    // a string literal and so outlives this call.
    const auto setUp = [](int first, int last, std::string_view button, int shownFrom) {
        return [=](Scene& scene) {
            StateStore& state = scene.state;
            scene.child(button).visible = state.LadderCount >= shownFrom;
            for (int k = first; k <= last; ++k) {
                Clip& rung = scene.child("c", k);
                // A rung gathered earlier is drawn as taken and never armed, so it cannot be
                // counted twice.
                if (state.LadderArr[Rung{k}]) {
                    rung.gotoAndStop(2);
                    continue;
                }
                rung.arm([&scene, &rung, k, button, shownFrom] {
                    StateStore& state = scene.state;
                    rung.gotoAndStop(2);
                    // Without this, a second tap would raise the count again and could show the
                    // button with a rung still loose.
                    rung.disarm();
                    state.LadderArr[Rung{k}] = true;
                    // Testing for the exact count runs the steps below once, on the rung that
                    // completes the screen.
                    if (++state.LadderCount != shownFrom) return;
                    // True for the second screen alone, so the seventh rung shows a button while
                    // the thirteenth also completes the ladder and clears the loft chest's entry.
                    if (shownFrom == rungs) {
                        state.CompleteArr[hotspot::ladder] = true;
                        state.CompleteArr[hotspot::loftChest] = false;
                    }
                    scene.child(button).visible = true;
                });
            }
        };
    };
    library.add("Symbol48copy7_336", Rest{.at = 1, .then = setUp(1, firstScreen, "UBtn1", firstScreen)},
                Rest{.at = 2, .then = setUp(firstScreen + 1, rungs, "UBtn2", rungs)});
    // This button moves its parent to frame 2, the frame on which the second set-up runs; the
    // other one below leaves the ladder for the loft chest's close-up.
    library.add("Symbol495copy2_344", Button{.child = "RBtn", .once = true, .then = sendParent(stopAt(2))});
    const auto climbToLoft = [](Scene& scene) { scene.game.closeUps.switchTo(hotspot::loftChest); };
    library.add("Symbol495copy4_352", Button{.child = "RBtn", .once = true, .then = climbToLoft});
}

/// The loft chest's lid is held by four nuts.
void addLoftChest(Library& library) {
    library.add("Symbol46copy6_328",
                SlotTarget{.hint = page::spanner, .firstSlot = flag::firstNutOff, .done = flag::nutsOff},
                Pickup{.at = "b2", .item = item::boltCutters, .then = finish(hotspot::loftChest)});
    constexpr std::string_view nuts[]{"Symbol45copy6_329", "Symbol45copy7_331", "Symbol45copy8_333",
                                      "Symbol45copy9_332"};
    // Each nut gets the next flag in turn, from 254 for the first name to 257 for the fourth, so
    // the flags must be consecutive and the names must number four.
    for (Flag off = flag::firstNutOff; const std::string_view nut : nuts) {
        library.add(nut, Skip{.when = off && !flag::nutsOff, .to = "a3"},
                    Passing{.at = "a2", .then = {inputOff(), off}}, Rest{.at = 12});
        off = off + 1;
    }
}

/// The garage door: the handwheel goes on its spindle, and half a turn of it winds the door up.
void addGarageDoor(Library& library) {
    // The ending starts at frame 3, to which the spindle's clip sends its parent.
    library.add("Symbol53copy_354", Skip{.when = flag::doorWound, .to = "s1"}, Ending{.from = 3});
    const auto turnWheel = [](Scene& scene) {
        Clip& wheel = scene.child("wheelMc");
        // Input stays off for the half second of the turn and returns in the callback, which
        // finishes the hotspot, sets doorWound and opens entry 8 of LevelSelectArr before the
        // parent plays on.
        scene.inputOff();
        // The half turn is added to the present rotation, so a wheel standing at 30 ends at 210.
        wheel.tween({.rotation = wheel.pose.rotation + 180, .over = 500ms, .then = [&scene] {
                         StateStore& state = scene.state;
                         state.CompleteArr[hotspot::garageDoor] = true;
                         scene.inputOn();
                         scene.set(flag::doorWound);
                         state.LevelSelectArr[garage + 1] = true;
                         scene.clip.parent()->gotoAndPlay(3);
                     }});
    };
    // With doorWound already set, b2 gives way to b3, which sends the parent to frame 3 just as a
    // finished turn does.
    library.add("Symbol54copy5_356",
                Target{.at = "b1", .hint = page::handwheel, .done = flag::handwheelOn, .result = "b2"},
                Rest{.at = "b2", .then = flag::handwheelOn},
                Skip{.at = "b2", .when = flag::doorWound, .to = "b3"},
                Button{.at = "b2", .child = "wheelMc", .once = true, .then = turnWheel},
                Rest{.at = "b3", .then = [](Scene& scene) { scene.clip.parent()->gotoAndPlay(3); }});
    library.add("Symbol573_355", FlagView{{flag::handwheelOn, flag::doorWound}});
}

/// What has been done shows in the room view too.
void addRoomViews(Library& library) {
    library.add("RaceCabinetView", FlagView{{flag::lampsSolved, flag::raceWon}});
    library.add("DrawerInRoom", FlagView{{flag::raceWon}},
                Rest{.at = 2, .then = show("handle", !item::bootHandle)});
    // The two clips of each door have opposite conditions, so exactly one of them shows.
    library.add(
        "CupboardInRoom",
        Rest{.then = {show("leftOpen", flag::leftDoorOpen), show("leftShut", !Condition{flag::leftDoorOpen}),
                      show("rightOpen", flag::rightDoorOpen),
                      show("rightShut", !Condition{flag::rightDoorOpen}), show("key", !item::padlockKey)}});
    // The bolts at the racing cabinet's edge, each drawn out by what works it in the cupboard.
    for (const auto& [className, drawnBy] : {std::pair{"TopBoltView", Condition{flag::leftDoorOpen}},
                                             std::pair{"MiddleBoltView", Condition{flag::rightDoorOpen}},
                                             std::pair{"LowBoltView", Condition{item::padlockKey}}}) {
        // The list mixes flags with an item, so each is wrapped in Condition to give all its pairs
        // one type.
        library.add(className, FlagView{{drawnBy}});
    }
    // The ladder has no flag of its own; its view follows the completion set with the thirteenth
    // rung.
    library.add("LadderInRoom", FlagView{{finished(hotspot::ladder)}});
    library.add("ChestInRoom", FlagView{{flag::nutsOff}});
    library.add("LoftCuttersView", FlagView{{item::boltCutters}});
    library.add("FuseBoxInRoom", FlagView{{flag::lightOn}});
    library.add("CarInRoom", FlagView{{flag::handleFitted}});
    library.add("ProjectorInRoom", FlagView{{flag::slideIn}});
    // The lamp shines on the sheet once the light is on, and the wheels show there once they have been seen.
    library.add("ProjectorLampView", FlagView{{flag::lightOn, flag::wheelsSeen}});
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    // The functions must share one signature, or the type of this list could not be deduced.
    for (const auto add :
         {addLight, addProjector, addLocker, addCupboard, addFuseBox, addCar, addLadder, addLoftChest,
          addGarageDoor, addWorkbench, addRaceCabinet, addTrolley, addRoomViews}) {
        add(*library);
    }
    return {.room = garage, .clips = library, .hooks = {.closingInner = leaveCrateYard}};
}

}  // namespace tarsel::room7
