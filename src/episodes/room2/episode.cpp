/*
 * Builds the table of clips for the hall and hands it to the runtime as room 2. The add functions
 * register clips by name, with behaviours tied to frames, and progress passes between clips
 * through flags, items and parts rather than through direct calls. Winding the clock thus frees
 * the niche, and the capsule sent from the great door lets the letter box give up the cog that the
 * strongbox wants. Many close-ups have a FlagView beside them that reads the same state. episode()
 * runs the add functions in turn and attaches the hook that restores the ladder on entry.
 */
#include "episodes/room2/episode.h"

#include "episodes/room2/clips.h"
#include "episodes/room2/numbers.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room2 {
namespace {

/// What lies about the hall, outside every close-up.
void addLooseThings(Library& library) {
    // None of these finishes a hotspot, so they carry no follow-up effect. They yield switches 1
    // and 3 and leads 1 and 4; switch 2 hangs on the cuckoo, lead 2 lies in the niche and lead 3
    // is in the switchboard itself, so the clock has to be worked through before all three
    // switches can be placed.
    library.add("Symbol49_258", Pickup{.item = item::ladder});
    library.add("Symbol57_262", PartPickup{.parts = {part::switchOnTable}});
    library.add("Symbol74_256", PartPickup{.parts = {part::switchOnRug}});
    library.add("Symbol55_260", PartPickup{.parts = {part::leadOnCoatHook}});
    library.add("Symbol70_254", PartPickup{.parts = {part::leadOnNewel}});
}

/// The ladder spot under the clock. Only the ladder is any use here; a wrong item leaves the room as it
/// was, so that the next tap opens a hotspot again.
void tryLadder(Scene& spot) {
    // The flag is tested after the request, so that it tells an accepted ladder from a refused
    // item; a refusal falls through and clears the selection.
    spot.game.itemUse.request(spot.clip);
    if (spot.has(flag::ladderUp)) return;
    spot.state.MClip.reset();
    spot.state.MClipSelect = false;
}

// Runs on reaching b2 while ladderUp is still clear. Setting the flag here is what keeps later
// visits from repeating the effect.
void placeLadder(Scene& spot) {
    spot.set(flag::ladderUp);
    spot.state.CompleteArr[hotspot::clock] = false;
    spot.state.MClip.reset();
    spot.game.room().child("ladderMc").visible = true;
    // The callback holds the game and not the spot, so it does not depend on the spot's scene
    // outlasting the pause.
    spot.game.pause(lockDelay, [&game = spot.game] { game.closeUps.ZoomCallFun(); });
}

/// The clock: the key winds it, which lifts the niche's shutter on its chain; the cuckoo's door opens;
/// the scissors cut the string that ties a switch to the cuckoo.
void addClock(Library& library) {
    // The skips form a chain, so a reopened clip catches up step by step: with ladderUp,
    // clockWound and cuckooOut set but stringCut clear, it passes from b1 to b2, 3 and 4, and
    // stays there.
    library.add("Symbol59_293", Skip{.at = "b1", .when = flag::ladderUp, .to = "b2"},
                Button{.at = "b1", .child = "mc", .then = tryLadder},
                Rest{.at = "b2", .then = when(!flag::ladderUp, placeLadder)},
                Skip{.at = "b2", .when = flag::ladderUp && flag::clockWound, .to = 3},
                Skip{.at = 3, .when = flag::cuckooOut, .to = 4},
                Skip{.at = 4, .when = flag::stringCut, .to = 5}, Rest{.at = 5});

    // Reaches across to another hotspot, clearing the niche's CompleteArr entry as placeLadder
    // does the clock's.
    const Effect liftShutter = [](Scene& scene) {
        scene.state.CompleteArr[hotspot::niche] = false;
        scene.game.hotspot(hotspot::niche).child("ee").gotoAndStop(2);
    };
    // A step's .result is the frame where its animation ends, so a finished step is passed over:
    // with clockWound set, b1 leads to b3 without the winding at b2. If an animation's .to moves,
    // the matching .result has to move with it.
    library.add("Symbol14copy_296",
                Target{.at = "b1", .hint = page::windingKey, .done = flag::clockWound, .result = "b3"},
                Animation{.from = "b2", .to = "b3", .first = {flag::clockWound, liftShutter}},
                Door{.at = "b3", .openWhen = flag::cuckooOut, .opensTo = playFrom("b4"), .result = "b5"},
                Animation{.from = "b4", .to = "b5", .first = flag::cuckooOut},
                Target{.at = "b5", .hint = page::scissors, .done = flag::stringCut, .result = "b7"},
                Animation{.from = "b6", .to = "b7", .first = flag::stringCut},
                PartPickup{.at = "b7", .parts = {part::switchOnCuckoo}, .then = finish(hotspot::clock)});
    library.add("CuckooSwitchView", FlagView{{flag::cuckooOut, flag::stringCut, part::switchOnCuckoo}});
}

void addNiche(Library& library) {
    // The two things can be taken in either order, so both pickups carry the same effect and the
    // second one finds both conditions met.
    const Effect finishWhenBare = when(item::scissors && part::leadInNiche, finish(hotspot::niche));
    library.add("Symbol14copy_214", Pickup{.item = item::scissors, .then = finishWhenBare},
                PartPickup{.parts = {part::leadInNiche}, .then = finishWhenBare});
    library.add("Symbol59copy_213", FlagView{{flag::clockWound}});
    library.add("NicheScissorsView", FlagView{{item::scissors}});
    library.add("NicheLeadView", FlagView{{part::leadInNiche}});
}

/// The switchboard: three switches, then an inner door with a lead hung across it, then four leads. With
/// power on, its diagram lights up and shows the weather cabinet's board solved.
void addSwitchboard(Library& library) {
    // The close-up and the diagram show the same three switches at different frames. The count
    // covers flags 44 to 46; a count of 4 would run into 47, which is switchesIn.
    const auto switches = [](Frame at) {
        return PlacedParts{.at = at, .prefix = "switch", .first = flag::firstSwitchIn, .count = 3};
    };
    // The door at b2 wants the hanging lead taken as well as the switches placed. The leads fill
    // flags 48 to 51, and leadsIn, 52, stands for the whole set; the weather cabinet reads it as
    // power.
    library.add("Symbol4copy2_308", switches("b1"),
                Target{.at = "b1", .hint = page::switches, .done = flag::switchesIn, .result = "b2"},
                Door{.at = "b2", .openWhen = flag::switchesIn && part::leadOnSwitchboard, .opensTo = "b3"},
                PlacedParts{.at = "b3", .prefix = "wire", .first = flag::firstLeadIn, .count = 4},
                Target{.at = "b3", .hint = page::leads, .done = flag::leadsIn, .result = "b4"},
                Rest{.at = "b4"});
    library.add("Symbol68_309",
                PartPickup{.parts = {part::leadOnSwitchboard},
                           .afterwards = when(allOf(flag::firstSwitchIn, 3), sendParent("b3"))});
    // One joined condition gives the door a single change, while the lead's view below lists the
    // same two separately, since the lead can still be hanging once the switches are in.
    library.add("SwitchboardDoorView", FlagView{{flag::switchesIn && part::leadOnSwitchboard}});
    library.add("SwitchboardLeadView", FlagView{{flag::switchesIn, part::leadOnSwitchboard}});
    library.add("Symbol76_304", Skip{.when = flag::leadsIn, .to = 2}, switches(1), Rest{.at = 2});
}

/// The glazed cabinet: its door, the strongbox's gear train that wants a cog, the dial, the iron key.
void addCabinet(Library& library) {
    // The dial's clue, fanlightSeen, is set at the great door, so the two close-ups depend on each
    // other. Once strongboxOpen is set, the cabinet's door leads to b5, past both the cog and the
    // dial.
    library.add("Symbol28_287", Door{.openWhen = flag::strongboxOpen, .opensTo = "b1", .result = "b5"},
                Target{.at = "b1", .hint = page::cog, .done = flag::cogFitted, .result = "b3"},
                Animation{.from = "b2", .to = "b3", .first = flag::cogFitted},
                DialLock{.at = "b3",
                         .frameArr = {4, 5, 7},
                         .latch = {.clue = flag::fanlightSeen,
                                   .solved = flag::strongboxOpen,
                                   .opensTo = playFrom("b4"),
                                   .result = "b5"}},
                Animation{.from = "b4", .to = "b5", .first = flag::strongboxOpen},
                Pickup{.at = "b5", .item = item::ironKey, .then = finish(hotspot::cabinet)});
    library.add("Symbol156_289", FlagView{{flag::cogFitted}});
    library.add("Symbol153_286", FlagView{{flag::strongboxOpen, item::ironKey}});
}

/// The great door and its surround: the painting, the umbrella stand, the pneumatic post's sender and
/// letter box, and the door's lock.
void addGreatDoor(Library& library) {
    const Effect ClipSetMcFun = [](Scene& holder) { holder.child("DBtn").raise(); };
    // The holder takes a first and a last number, so it spans inner close-ups 6 to 10, with the
    // umbrella stand, the sender and the door lock between the two named. Renumbering one of them
    // can drop it from the range.
    library.add(
        "Symbol15copy_217",
        Rest{.at = 2, .then = {show("DBtn"), flag::fanlightSeen, when(flag::doorUnlocked, ClipSetMcFun)}},
        Holder{inner::painting, inner::letterBox});

    library.add("Symbol37_240", Rest{.at = 2, .then = flag::paintingSeen});
    library.add("Symbol16copy2_232", Pickup{.item = item::windingKey, .then = finish(inner::umbrellaStand)});
    library.add("UmbrellaKeyView", FlagView{{item::windingKey}});

    library.add("Symbol16copy4_236",
                Target{.at = "b1", .hint = page::lever, .done = flag::leverFitted, .result = "b2"},
                Rest{.at = "b2"});
    library.add("Symbol35_237", Door{.openWhen = flag::capsuleSent, .opensTo = playFrom("a2"), .result = 5},
                Animation{.from = "a2", .to = 5, .first = {flag::capsuleSent, finish(inner::sender)}});
    library.add("Symbol116_235", FlagView{{flag::leverFitted, flag::capsuleSent}});

    // An open flap alone gets no further than b3. The cog lies at b4, which is reached once the
    // sender has set capsuleSent.
    library.add(
        "Symbol16copy_227",
        Target{.at = "b1", .hint = page::envelopeKey, .done = flag::letterBoxUnlocked, .result = "b2"},
        Door{.at = "b2", .opened = flag::flapOpen, .opensTo = "b3"},
        Skip{.at = "b3", .when = flag::capsuleSent, .to = "b4"},
        Pickup{.at = "b4", .item = item::cog, .then = finish(inner::letterBox)});
    library.add("Symbol152_226",
                FlagView{{flag::letterBoxUnlocked, flag::flapOpen, flag::capsuleSent, item::cog}});
}

/// The laboratory's door and the tower's, which open from the rooms beyond with items of theirs.
void addDoorsBeyond(Library& library) {
    library.add("Symbol79_264",
                Holder{.first = inner::laboratoryLock, .last = inner::laboratoryLock, .reopens = false});
    // The skip for laboratoryOpen stands first because laboratoryKeyTurned can be set as well; the
    // other way round, an open door would play again from b2.
    library.add("Symbol48_271", Skip{.at = "b1", .when = flag::laboratoryOpen, .to = "b3"},
                Skip{.at = "b1", .when = flag::laboratoryKeyTurned, .to = playFrom("b2")},
                Target{.at = "b1"});
    library.add("Symbol7copy5_281", Door{.openWhen = flag::towerDoorOpen, .opensTo = "b1", .result = "b3"},
                Skip{.at = "b1", .when = flag::towerDoorOpen, .to = "b3"},
                Target{.at = "b1", .hint = page::towerKey});
    library.add("Symbol565_265", FlagView{{flag::laboratoryOpen}});
    library.add("Symbol580_269", FlagView{{flag::laboratoryOpen}});
    library.add("Symbol577_279", FlagView{{flag::towerDoorOpen}});
}

RoomHooks hallHooks() {
    // placeLadder shows the ladder only at the moment it is placed, so each entry sets it again
    // from the flag, hiding it while the flag is clear.
    return {.entered = [](GameClip& game) {
        game.room().child("ladderMc").visible = game.state.HitProcessArr[flag::ladderUp];
    }};
}

}  // namespace

Episode episode() {
    auto library = std::make_shared<Library>();
    // The list deduces one function pointer type, so a new add function needs this same signature,
    // and its clips are missing from the room until it is named here.
    for (const auto add : {addLooseThings, addClock, addNiche, addSwitchboard, addCabinet, addWeatherCabinet,
                           addGreatDoor, addDoorLock, addDoorsBeyond}) {
        add(*library);
    }
    return {.room = Room{2}, .clips = library, .hooks = hallHooks()};
}

}  // namespace tarsel::room2
