/*
 * Names the item, flag and hint page numbers that the item window's pages share, so that the page
 * code can speak of `flag::tinOpen` instead of 106. Items, flags and hint pages are numbered
 * separately: 24 is the blade as an `Item` but the screwdriver's target as a `HintPage`, and the
 * types keep them apart.
 */
#pragma once

#include "runtime/numbers.h"

// The numbers of all rooms that the item window and its pages have to know.

namespace tarsel::window {

namespace item {
inline constexpr Item doorKey{10};
inline constexpr Item screwdriver{22};
inline constexpr Item cardCase{23};
inline constexpr Item blade{24};
inline constexpr Item sawFrame{26};
inline constexpr Item clamp{27};
inline constexpr Item saw{28};
inline constexpr Item diceBox{29};
inline constexpr Item magnet{32};
inline constexpr Item tin{44};
inline constexpr Item hose{45};
inline constexpr Item slideViewer{51};
inline constexpr Item pocketWatch{74};
inline constexpr Item wiredTin{81};
inline constexpr Item viceBar{82};
inline constexpr Item scroll{83};
inline constexpr Item watchCase{91};
inline constexpr Item crescentKey{95};
}  // namespace item

namespace flag {
inline constexpr Flag tagRead{37};
inline constexpr Flag keypadSolved{38};
inline constexpr Flag cardCaseOpen{68};
inline constexpr Flag bladeFitted{78};
inline constexpr Flag clampFitted{79};
inline constexpr Flag clampTightened{80};
inline constexpr Flag clampUndone{81};
// Set when the saw is unscrewed. While it is set, the saw page skips from `b1` to `b9`, and it is
// cleared once blade and clamp have both been taken back.
inline constexpr Flag sawTakenApart{82};
inline constexpr Flag bladeTakenBack{83};
inline constexpr Flag clampTakenBack{84};
// First of a run of `bladeUses` flags that `addSawPage` passes to `allOf`: with 2 uses these are
// 85 and 86, just below `chainCut` at 87.
inline constexpr Flag firstBladeUse{85};
inline constexpr Flag chainCut{87};
inline constexpr Flag diceBoxOpen{88};
inline constexpr Flag tinOpen{106};
inline constexpr Flag projectorLoaded{114};
inline constexpr Flag slidesTurned{124};
inline constexpr Flag pocketWatchOpen{200};
inline constexpr Flag wiredTinOpen{206};
inline constexpr Flag scrollRead{220};
inline constexpr Flag watchCaseOpen{227};
}  // namespace flag

namespace page {
inline constexpr HintPage screwdriver{24};
inline constexpr HintPage clamp{25};
inline constexpr HintPage blade{26};
inline constexpr HintPage wireCutters{61};
inline constexpr HintPage watchScrew{73};
inline constexpr HintPage die{76};
}  // namespace page

/// The bare blade is needed twice in the games room.
inline constexpr int bladeUses = 2;
inline constexpr Hotspot birdcage{25};

}  // namespace tarsel::window
