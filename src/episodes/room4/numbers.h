/*
 * Numbers the laboratory's hotspots, inner close-ups, items, flags and hint pages as compile-time
 * constants, with a type of its own for each group. Numbers repeat between groups, so
 * `supplyChest` and `ore` are both 38 and only the type tells them apart. Within a group they are
 * distinct, and a duplicate would make two entries share one state.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room4 {

namespace hotspot {
inline constexpr Hotspot moleculeChart{35};
inline constexpr Hotspot sinkBench{36};
inline constexpr Hotspot cabinet{37};
inline constexpr Hotspot supplyChest{38};
inline constexpr Hotspot foundry{39};
inline constexpr Hotspot workbench{40};
inline constexpr Hotspot apothecary{41};
inline constexpr Hotspot tubeCase{42};
inline constexpr Hotspot exitDoor{43};
}  // namespace hotspot

namespace inner {
inline constexpr Inner safe{11};
inline constexpr Inner timeSwitch{12};
inline constexpr Inner wideDrawer{13};
inline constexpr Inner smallDrawer{14};
inline constexpr Inner furnace{15};
inline constexpr Inner projector{16};
inline constexpr Inner letterBox{17};
inline constexpr Inner carboy{18};
inline constexpr Inner dialHatch{19};
inline constexpr Inner vials{20};
}  // namespace inner

namespace item {
inline constexpr Item ore{38};
inline constexpr Item file{39};
inline constexpr Item crucible{40};
inline constexpr Item funnel{41};
inline constexpr Item beaker{42};
inline constexpr Item lens{43};
inline constexpr Item tin{44};
inline constexpr Item hose{45};
// `pourAcid` clears this item's taken mark together with `acidDrawn`, so the second filling can be
// picked up like the first.
inline constexpr Item acid{46};
inline constexpr Item striker{47};
inline constexpr Item groundOre{48};
inline constexpr Item keyBlank{49};
inline constexpr Item keyTemplate{50};
// Dropped from the inventory when the letter box opens, the lock that needs it being solved by
// then.
inline constexpr Item slideViewer{51};
inline constexpr Item cog{52};
inline constexpr Item cutKey{53};
inline constexpr Item handWheel{54};
inline constexpr Item punchedCard{55};
}  // namespace item

namespace flag {
inline constexpr Flag chartSeen{101};
inline constexpr Flag hatchOpen{102};
inline constexpr Flag vialsSorted{103};
inline constexpr Flag tubesSeen{104};
inline constexpr Flag wideDrawerOpen{105};
inline constexpr Flag tinOpen{106};
// The carboy's spout goes through `hoseFitted`, `stopcockOpen` and `acidDrawn` in that order, each
// step waiting on the frame where the one before it ends.
inline constexpr Flag hoseFitted{107};
inline constexpr Flag stopcockOpen{108};
inline constexpr Flag acidDrawn{109};  ///< Cleared by each pour, so that the beaker can be filled again.
// `etch` gives the beaker back only while the other of `trayEtched` and `sinkEtched` is unset, so
// the second pour uses it up.
inline constexpr Flag trayEtched{110};
inline constexpr Flag switchFlapOpen{111};
// An etched tray is not enough to free the striker: its pickup is armed only once this is set.
inline constexpr Flag magnetOff{112};
inline constexpr Flag sinkEtched{113};
inline constexpr Flag lensFitted{114};
inline constexpr Flag lampOn{115};
inline constexpr Flag smallDrawerOpen{116};
inline constexpr Flag funnelFitted{117};
inline constexpr Flag oreInMill{118};
inline constexpr Flag oreGround{119};
inline constexpr Flag crucibleSet{120};
inline constexpr Flag burnerLit{121};
inline constexpr Flag oreInCrucible{122};
inline constexpr Flag keyCast{123};
inline constexpr Flag slidesTurned{124};
inline constexpr Flag letterBoxOpen{125};
// The vice takes the blank, then the template, then the file, and its room view lists these flags
// in the same order.
inline constexpr Flag blankInVice{126};
inline constexpr Flag templateInVice{127};
inline constexpr Flag keyFiled{128};
inline constexpr Flag drawerUnlocked{129};
inline constexpr Flag cabinetOpen{130};
inline constexpr Flag cogFitted{131};
inline constexpr Flag wheelFitted{132};
inline constexpr Flag safeOpen{133};
inline constexpr Flag cardRead{134};
}  // namespace flag

namespace page {
inline constexpr HintPage cog{30};
inline constexpr HintPage acidOnSink{31};
inline constexpr HintPage handWheel{32};
inline constexpr HintPage foundry{33};
inline constexpr HintPage vice{34};
inline constexpr HintPage carboy{35};
inline constexpr HintPage lens{36};
inline constexpr HintPage card{77};
}  // namespace page

}  // namespace tarsel::room4
