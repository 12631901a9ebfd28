/*
 * Names the numbers by which the garage's clips and state are addressed. The types keep the kinds
 * apart where values meet: 96 is both the ladder hotspot and the spanner item. Several serve as
 * indexes into arrays of the scene's state, so a changed value points at another entry.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room7 {

namespace hotspot {
inline constexpr Hotspot projector{55};
inline constexpr Hotspot locker{56};
inline constexpr Hotspot raceCabinet{57};
inline constexpr Hotspot prizeDrawer{58};
inline constexpr Hotspot cupboard{59};
inline constexpr Hotspot trolley{60};
inline constexpr Hotspot fuseBox{61};
inline constexpr Hotspot car{62};
inline constexpr Hotspot workbench{63};
inline constexpr Hotspot ladder{96};
// Gathering the last rung clears this hotspot's entry in CompleteArr.
inline constexpr Hotspot loftChest{97};
inline constexpr Hotspot garageDoor{101};
}  // namespace hotspot

namespace inner {
inline constexpr Inner fourDials{21};
inline constexpr Inner crateYard{22};
inline constexpr Inner threeDials{23};
inline constexpr Inner dashboard{24};
inline constexpr Inner boot{25};
}  // namespace inner

namespace item {
inline constexpr Item oilCan{60};
inline constexpr Item bootHandle{61};
inline constexpr Item cabinetKey{62};
inline constexpr Item fuse{63};
inline constexpr Item padlockKey{64};
inline constexpr Item slide{65};
inline constexpr Item handwheel{66};
inline constexpr Item spanner{96};
inline constexpr Item boltCutters{97};
}  // namespace item

namespace flag {
inline constexpr Flag cratesParked{149};
inline constexpr Flag wheelsOiled{150};
inline constexpr Flag trolleyPushed{151};
inline constexpr Flag hatchOpen{152};
inline constexpr Flag lampsSolved{153};
inline constexpr Flag raceWon{154};
inline constexpr Flag leftDoorOpen{155};
inline constexpr Flag rightDoorOpen{156};
inline constexpr Flag padlockOff{157};
inline constexpr Flag lockerOpen{158};
inline constexpr Flag gaugesSeen{159};
inline constexpr Flag handleFitted{160};
inline constexpr Flag badgeSeen{161};
inline constexpr Flag fourDialsSolved{162};
inline constexpr Flag coverUnlocked{163};
inline constexpr Flag lightOn{164};
inline constexpr Flag slideIn{165};
inline constexpr Flag threeDialsSolved{166};
inline constexpr Flag chainCut{253};
// addLoftChest counts up from here, one flag for each nut, so these numbers must stay together.
inline constexpr Flag firstNutOff{254};  ///< To 257.
inline constexpr Flag nutsOff{258};
inline constexpr Flag handwheelOn{270};
inline constexpr Flag doorWound{271};
// Set when the projector comes to rest with the slide in and the light on.
inline constexpr Flag wheelsSeen{273};
}  // namespace flag

namespace page {
// No fixed step leads from an item to its page: bootHandle is item 61 and page 43, oilCan item 60
// and page 44.
inline constexpr HintPage bootHandle{43};
inline constexpr HintPage oilCan{44};
inline constexpr HintPage cabinetKey{45};
inline constexpr HintPage fuse{46};
inline constexpr HintPage padlockKey{47};
inline constexpr HintPage slide{48};
inline constexpr HintPage spanner{49};
inline constexpr HintPage boltCutters{50};
inline constexpr HintPage handwheel{51};
}  // namespace page

// Winding up the door adds 1 to this to set entry 8 of LevelSelectArr.
inline constexpr Room garage{7};
// Four flags from firstNutOff end just below nutsOff: 254 + 4 = 258.
inline constexpr int nuts = 4;

}  // namespace tarsel::room7
