/*
 * Names the typed ids by which room 5's clips refer to hotspots, items, parts, flags and hint
 * pages. The clip tables hand them to the runtime: the pen recorder takes page::crank and records
 * flag::crankFitted, and the wheel cabinet latches flag::cabinetSolved on the way to
 * item::pendulum. The kinds have types of their own, so a number may recur across them, as 98 does
 * for a hotspot and an item.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room5 {

namespace hotspot {
inline constexpr Hotspot cuckooClock{45};
inline constexpr Hotspot locker{46};
inline constexpr Hotspot movement{47};  ///< Of the great clock, behind its dial.
inline constexpr Hotspot weatherBoard{48};
inline constexpr Hotspot penRecorder{49};
inline constexpr Hotspot wheelCabinet{50};
inline constexpr Hotspot liftPanel{51};
inline constexpr Hotspot knifeSwitch{52};
inline constexpr Hotspot carillon{53};
inline constexpr Hotspot toolChest{54};
inline constexpr Hotspot grille{98};
inline constexpr Hotspot crate{99};
inline constexpr Hotspot organ{100};
}  // namespace hotspot

namespace item {
inline constexpr Item crowbar{56};
inline constexpr Item pendulum{57};
inline constexpr Item ironKey{58};
inline constexpr Item battery{59};
inline constexpr Item screwdriver{98};
inline constexpr Item crank{99};
inline constexpr Item cog{100};
}  // namespace item

namespace cog {
inline constexpr Part first{Counted::Cwheel, 1};
inline constexpr Part second{Counted::Cwheel, 2};
inline constexpr Part third{Counted::Cwheel, 3};
}  // namespace cog

namespace flag {
inline constexpr Flag chestOpen{135};
inline constexpr Flag crankFitted{136};
// Once this is set, the wheel cabinet skips its puzzle at "b1" and goes straight to "b3", where
// the pendulum is.
inline constexpr Flag cabinetSolved{138};
inline constexpr Flag tuneRepeated{139};
inline constexpr Flag pendulumHung{140};
inline constexpr Flag cuckooDialsSet{141};
inline constexpr Flag vanesSet{142};
inline constexpr Flag drumsSet{143};
inline constexpr Flag switchThrown{144};
inline constexpr Flag lockerOpen{145};
inline constexpr Flag batteryIn{146};
inline constexpr Flag leversSet{147};
inline constexpr Flag liftOpening{148};
inline constexpr Flag lidPried{259};
inline constexpr Flag grilleOff{260};
// Set at the eighth stop of the pen's line, frame 42, and not at the last one, frame 81.
inline constexpr Flag lineDrawn{261};
inline constexpr Flag organPlayed{262};
inline constexpr Flag firstCogPlaced{263};  ///< To 265.
inline constexpr Flag cogsPlaced{266};
}  // namespace flag

namespace page {
inline constexpr HintPage pendulum{37};
inline constexpr HintPage ironKey{38};
inline constexpr HintPage battery{39};
inline constexpr HintPage cogs{40};
inline constexpr HintPage screwdriver{41};
inline constexpr HintPage crowbar{42};
inline constexpr HintPage crank{78};
}  // namespace page

}  // namespace tarsel::room5
