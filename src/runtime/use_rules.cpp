/*
 * Holds, as data, which item works on which place, at which label, and what happens then. Small
 * helpers build the place of a row, and two functions give out views of tables that are built on
 * their first call. A place that takes several items in turn has one row for each step, and the
 * steps are joined by nothing but their labels. Such chains can run through both tables, so a
 * label changed in one may cut off a step in the other.
 */
#include "runtime/use_rules.h"

namespace tarsel {
namespace {

// Leaves the kind of place at its default. A second hotspot lets one row serve two close-ups:
// closeUp(4, 14) names 4 and 14, while closeUp(5) leaves the other number at 0.
Place closeUp(int hotspot, int orHotspot = 0) {
    return {.number = hotspot, .orNumber = orHotspot, .content = "dd"};
}

/// The content of an inner close-up.
Place inner(int hotspot, int number) {
    // For example, inner(10, 3) is the "dd" content of inner close-up 3 within hotspot 10.
    return {.in = Place::In::Inner, .number = hotspot, .inner = number, .content = "dd"};
}

/// An inner clip that carries the labels itself.
Place innerItself(int hotspot, int number) {
    // Sets no content, which is the only difference from inner.
    return {.in = Place::In::Inner, .number = hotspot, .inner = number};
}

/// One of a view's two contents.
Place tapped(std::string_view content, Place view) {
    // The view is a copy, so it can be changed freely. This replaces the "dd" that closeUp and
    // inner fill in: tapped("ee", closeUp(40)) is still hotspot 40, but its "ee" content.
    view.content = content;
    // With "dd" this mark is all that sets the result apart from the plain view, so such a row
    // must not be shortened to closeUp(40).
    view.marked = true;
    return view;
}

Place roomSpot(int hotspot) {
    // Shares its numbers with the close-ups and is told apart by the kind of place: item 11 goes
    // to spot 16 in the room, items 14 and 15 to close-up 16.
    return {.in = Place::In::RoomView, .number = hotspot, .content = "ee"};
}

Place page(int clip) {
    // The number counts window pages here, so page(1) has nothing to do with hotspot 1.
    return {.in = Place::In::WindowPage, .number = clip};
}

constexpr Place darkness{.in = Place::In::Darkness};

// The uses of the items that have several.
constexpr Flag studyScrews[]{Flag{1}, Flag{2}};
// Item 25 has one row in close-up 26 and one in close-up 27, and both name this list.
constexpr Flag sockets[]{Flag{76}, Flag{77}};
// Shared by the three rows of item 22 on page 1, at "b4", "b6" and "b7". The last two lead to the
// same "b8", which is why three rows go with two flags.
constexpr Flag sawAssembly[]{Flag{80}, Flag{81}};
// Named by the rows of two items, 24 and 28. Flag 87 also shuts the row that puts item 24 on page
// 1.
constexpr Flag cuts[]{Flag{85}, Flag{86}, Flag{87}};
// Item 73 has three rows but four uses, as its first row covers close-ups 78 and 79. The flags are
// not consecutive, so they have to be listed one by one.
constexpr Flag workshopScrews[]{Flag{179}, Flag{180}, Flag{181}, Flag{191}};
// One use of item 77 is in close-up 73, the other on page 3.
constexpr Flag wires[]{Flag{205}, Flag{206}};

}  // namespace

// clang-format off
std::span<const UseRule> specialRules() {
    // Designated initialisers must follow the order in which UseRule declares its members, and
    // what a row leaves out keeps its default. A chain reads from label to label: item 52 takes
    // inner clip 11 of hotspot 37 from "b1" to "b2", where item 54 takes it on to "b3". After
    // playFrom the next row may name a later label: item 45 plays from "b2", and item 42 is for
    // "b4". The two torch rows share item, place and label; while flags 9 and 10 are both unset,
    // only their order tells them apart.
    static const UseRule rules[]{
        // The torch in the dark study, before and after the fuse is mended.
        {.item = 6, .on = darkness, .at = "b1", .then = playFrom("b2"), .unless = Flag{9}},
        {.item = 6, .on = darkness, .at = "b1", .then = playFrom("b4"), .unless = Flag{10}},

        // Inner close-ups.
        {.item = 4, .on = inner(10, 3), .at = "b1", .then = stopAt("b2"), .sets = Flag{7}},
        {.item = 16, .on = inner(19, 8), .at = "b1", .then = stopAt("b2"), .sets = Flag{54}},
        {.item = 17, .on = inner(19, 10), .at = "b1", .then = stopAt("b2"), .sets = Flag{56}},
        {.item = 52, .on = innerItself(37, 11), .at = "b1", .then = stopAt("b2")},
        {.item = 54, .on = innerItself(37, 11), .at = "b2", .then = stopAt("b3")},
        {.item = 19, .on = inner(19, 9), .at = "b1", .then = stopAt("b2"), .sets = Flag{61}},
        {.item = 37, .on = inner(21, 29), .at = "b1", .then = playFrom("b2")},
        {.item = 61, .on = innerItself(62, 25), .at = "b1", .then = playFrom("b2")},
        {.item = 68, .on = innerItself(69, 30), .at = "b1", .then = stopAt("b2")},
        {.item = 82, .on = innerItself(76, 33), .at = "b1", .then = playFrom("b2")},
        {.item = 45, .on = tapped("dd", inner(40, 18)), .at = "b1", .then = playFrom("b2")},
        {.item = 42, .on = tapped("dd", inner(40, 18)), .at = "b4", .then = playFrom("b5")},
        {.item = 46, .on = tapped("ee", inner(40, 18)), .at = "b1", .then = playFrom("b2")},
        {.item = 43, .on = inner(39, 16), .at = "b1", .then = playFrom("b2")},
        {.item = 41, .on = tapped("dd", inner(39, 15)), .at = "b1", .then = stopAt("b2")},
        {.item = 38, .on = tapped("dd", inner(39, 15)), .at = "b2", .then = stopAt("b3")},
        {.item = 40, .on = tapped("ee", inner(39, 15)), .at = "b1", .then = stopAt("b2")},
        {.item = 47, .on = tapped("ee", inner(39, 15)), .at = "b2", .then = playFrom("b3")},
        {.item = 48, .on = tapped("ee", inner(39, 15)), .at = "b4", .then = stopAt("b5")},
        {.item = 87, .on = innerItself(85, 27), .at = "b1", .then = PlacePart{}},

        // Items with several uses, second contents and the pages of the item window.
        {.item = 25, .on = closeUp(26), .at = "b4", .then = playFrom("b5"), .keptUntil = sockets},
        {.item = 25, .on = closeUp(27), .at = "b1", .then = playFrom("b2"), .keptUntil = sockets},
        {.item = 53, .on = tapped("ee", closeUp(40)), .at = "b1", .then = playFrom("b2"), .keepsMark = true},
        {.item = 24, .on = closeUp(30, 22), .at = "b1", .then = playFrom("b2"), .keptUntil = cuts},
        // Once the chain is cut the saw's frame is thrown away, and would take the blade with it.
        {.item = 24, .on = page(1), .at = "b1", .then = stopAt("b2"), .unless = Flag{87}},
        {.item = 27, .on = page(1), .at = "b2", .then = playFrom("b3")},
        {.item = 22, .on = page(1), .at = "b4", .then = playFrom("b5"), .keptUntil = sawAssembly},
        {.item = 22, .on = page(1), .at = "b6", .then = playFrom("b8"), .keptUntil = sawAssembly},
        {.item = 22, .on = page(1), .at = "b7", .then = playFrom("b8"), .keptUntil = sawAssembly},
        {.item = 28, .on = closeUp(25), .at = "b1", .then = playFrom("b2"), .keptUntil = cuts},
        {.item = 34, .on = closeUp(27), .at = "b4", .then = PlaceBeside{Counted::Green, "Orange1"}, .sets = Flag{94}},
        {.item = 30, .on = closeUp(27), .at = "b4", .then = PlacePart{}},
        {.item = 31, .on = page(2), .at = "b1", .then = stopAt("b2")},
        {.item = 92, .on = page(4), .at = "b1", .then = playFrom("b2")},
        {.item = 73, .on = closeUp(78, 79), .at = "b1", .then = playFrom("b2"), .keptUntil = workshopScrews},
        {.item = 77, .on = closeUp(73), .at = "b1", .then = playFrom("b2"), .keptUntil = wires},
        {.item = 77, .on = page(3), .at = "b1", .then = playFrom("b2"), .keptUntil = wires},
        {.item = 73, .on = closeUp(79), .at = "b9", .then = playFrom("b10"), .keptUntil = workshopScrews},
        {.item = 73, .on = closeUp(79), .at = "b11", .then = playFrom("b12"), .keptUntil = workshopScrews},
    };
    // The span does not own the rules, so the array has to be static.
    return rules;
}

// Each item has exactly one row here. Item 46 is the only one that also has a row in specialRules,
// for another place.
std::span<const UseRule> itemTargetTable() {
    // A row's position matters beyond this table: arrayNum names a row and goes into the saved
    // game, so a row inserted in the middle would make existing saves point at the wrong item.
    // Order of play comes from the labels, not from the rows. In close-up 79, item 78 leads from
    // "b6" to "b7", item 86 to "b8", and item 85 is placed there, though its row stands first;
    // specialRules has the steps at "b1", "b9" and "b11".
    static const UseRule rows[]{
        // The study.
        {.item = 2, .on = closeUp(4, 14), .at = "b1", .then = playFrom("b2"), .keptUntil = studyScrews},
        {.item = 5, .on = closeUp(4), .at = "b3", .then = playFrom("b4")},
        {.item = 3, .on = closeUp(12), .at = "b1", .then = playFrom("b2")},
        {.item = 7, .on = closeUp(13), .at = "b1", .then = playFrom("b2")},
        {.item = 1, .on = closeUp(5), .at = "b1", .then = PlacePart{}},
        {.item = 8, .on = closeUp(11), .at = "b1", .then = playFrom("b2")},
        {.item = 9, .on = closeUp(6), .at = "b1", .then = SlotRun{Flag{31}, Flag{35}, "DoorMc"}},
        {.item = 10, .on = closeUp(7), .at = "b1", .then = playFrom("b2")},
        // The hall.
        {.item = 11, .on = roomSpot(16), .at = "b1", .then = stopAt("b2")},
        {.item = 14, .on = closeUp(16), .at = "b1", .then = playFrom("b2")},
        {.item = 15, .on = closeUp(16), .at = "b5", .then = playFrom("b6")},
        {.item = 12, .on = closeUp(17), .at = "b1", .then = PlacePart{}},
        {.item = 13, .on = closeUp(17), .at = "b3", .then = PlacePart{}},
        {.item = 18, .on = closeUp(15), .at = "b1", .then = playFrom("b2")},
        // The games room.
        {.item = 21, .on = closeUp(23), .at = "b1", .then = playFrom("b2")},
        {.item = 20, .on = closeUp(26), .at = "b1", .then = playFrom("b2")},
        {.item = 32, .on = closeUp(24), .at = "b1", .then = playFrom("b2")},
        {.item = 33, .on = closeUp(31), .at = "b1", .then = playFrom("b2")},
        {.item = 35, .on = closeUp(33), .at = "b1", .then = PlacePart{}},
        // The laboratory.
        {.item = 46, .on = closeUp(36), .at = "b1", .then = playFrom("b2")},
        {.item = 49, .on = tapped("dd", closeUp(40)), .at = "b1", .then = playFrom("b2")},
        {.item = 50, .on = tapped("dd", closeUp(40)), .at = "b2", .then = stopAt("b3")},
        {.item = 39, .on = tapped("dd", closeUp(40)), .at = "b3", .then = playFrom("b4")},
        {.item = 55, .on = closeUp(43), .at = "b1", .then = playFrom("b2")},
        // The clock tower.
        {.item = 56, .on = closeUp(99), .at = "b1", .then = playFrom("b2")},
        {.item = 57, .on = closeUp(45), .at = "b1", .then = playFrom("b2")},
        {.item = 58, .on = closeUp(46), .at = "b1", .then = playFrom("b2")},
        {.item = 59, .on = closeUp(51), .at = "b1", .then = playFrom("b2")},
        // The cellar garage.
        {.item = 60, .on = closeUp(60), .at = "b1", .then = playFrom("b2")},
        {.item = 64, .on = closeUp(56), .at = "b1", .then = playFrom("b2")},
        {.item = 62, .on = closeUp(61), .at = "b1", .then = playFrom("b2")},
        {.item = 63, .on = closeUp(61), .at = "b3", .then = playFrom("b4")},
        {.item = 65, .on = closeUp(55), .at = "b1", .then = playFrom("b2")},
        // The workshop.
        {.item = 72, .on = closeUp(66), .at = "b1", .then = playFrom("b2")},
        {.item = 69, .on = closeUp(68), .at = "b1", .then = playFrom("b2")},
        {.item = 67, .on = closeUp(68), .at = "b3", .then = playFrom("b4")},
        {.item = 70, .on = closeUp(74), .at = "b1", .then = playFrom("b2")},
        {.item = 71, .on = closeUp(74), .at = "b2", .then = stopAt("b3")},
        {.item = 84, .on = closeUp(81), .at = "b1", .then = playFrom("b2")},
        {.item = 85, .on = closeUp(79), .at = "b8", .then = PlacePart{}},
        {.item = 78, .on = closeUp(79), .at = "b6", .then = stopAt("b7")},
        {.item = 86, .on = closeUp(79), .at = "b7", .then = stopAt("b8")},
        {.item = 75, .on = closeUp(72), .at = "b1", .then = playFrom("b2")},
        {.item = 76, .on = closeUp(64), .at = "b1", .then = playFrom("b2")},
        {.item = 79, .on = closeUp(73), .at = "b3", .then = PlacePart{}},
        {.item = 80, .on = closeUp(73), .at = "b4", .then = PlacePart{}},
        // The observatory.
        {.item = 88, .on = closeUp(88), .at = "b1", .then = playFrom("b2")},
        {.item = 95, .on = closeUp(86), .at = "b1", .then = playFrom("b2")},
        {.item = 90, .on = closeUp(91), .at = "b1", .then = PlacePart{}},
        {.item = 94, .on = closeUp(90), .at = "b1", .then = playFrom("b2")},
        {.item = 89, .on = closeUp(93), .at = "b1", .then = PlacePart{}},
        {.item = 93, .on = closeUp(87), .at = "b1", .then = playFrom("b2")},
        // The cellar garage.
        {.item = 96, .on = closeUp(97), .at = "b1", .then = SlotRun{Flag{254}, Flag{258}}},
        {.item = 97, .on = closeUp(56), .at = "b3", .then = playFrom("b4")},
        // The clock tower.
        {.item = 98, .on = closeUp(98), .at = "b1", .then = playFrom("b2")},
        {.item = 99, .on = closeUp(49), .at = "b1", .then = playFrom("b2")},
        {.item = 100, .on = closeUp(47), .at = "b1", .then = PlacePart{}},
        // The cellar garage.
        {.item = 66, .on = closeUp(101), .at = "b1", .then = playFrom("b2")},
    };
    // The span carries the length, now 58, which itemTargetRows in saved_game.cpp repeats by hand.
    return rows;
}
// clang-format on

}  // namespace tarsel
