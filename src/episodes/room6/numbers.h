/*
 * Names the typed ids of the workshop, which its clip tables pass to the runtime as targets,
 * pickups, conditions and effects. Flags carry progress from one puzzle to another:
 * shutterDialSolved is set by the shutter case and is then the clue of the ring drawer. Where
 * numbered children each have a flag, the code keeps only the first flag and a count, so those
 * numbers must stay consecutive.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room6 {

namespace hotspot {
inline constexpr Hotspot castingTray{64};
inline constexpr Hotspot toolSafe{65};
inline constexpr Hotspot inkCupboard{66};
// Unlocked by the switchboard, once the last of its four switches is on.
inline constexpr Hotspot lampSwitch{67};
inline constexpr Hotspot automaton{68};
// Finished when the padlock key, mallet, wire cutters and wired tin are all taken. Each pickup
// runs the same check, so their order is free.
inline constexpr Hotspot partsChest{69};
inline constexpr Hotspot switchboardChart{70};
inline constexpr Hotspot regulatorChart{71};
inline constexpr Hotspot shutterCase{72};
inline constexpr Hotspot switchboard{73};
inline constexpr Hotspot cuckooClock{74};
inline constexpr Hotspot cellarHatch{75};
inline constexpr Hotspot viceBench{76};
inline constexpr Hotspot sidingChart{77};
inline constexpr Hotspot crate{78};
inline constexpr Hotspot regulator{79};
inline constexpr Hotspot tileCabinet{80};
inline constexpr Hotspot musicBox{81};
}  // namespace hotspot

namespace inner {
inline constexpr Inner starDrawer{30};
inline constexpr Inner ringDrawer{31};
inline constexpr Inner lampDrawer{32};
inline constexpr Inner vice{33};
inline constexpr Inner viceDrawer{34};
}  // namespace inner

namespace item {
inline constexpr Item windingKey{67};
inline constexpr Item brassStar{68};
inline constexpr Item inkBottle{69};
inline constexpr Item hourHand{70};
inline constexpr Item minuteHand{71};
inline constexpr Item padlockKey{72};
inline constexpr Item screwdriver{73};
inline constexpr Item pocketWatch{74};
inline constexpr Item shutterHandle{75};
inline constexpr Item mallet{76};
inline constexpr Item wireCutters{77};
inline constexpr Item cog{78};
inline constexpr Item bolts{79};
inline constexpr Item spanners{80};
inline constexpr Item wiredTin{81};
inline constexpr Item viceBar{82};
inline constexpr Item scroll{83};
inline constexpr Item pinnedCylinder{84};
inline constexpr Item screws{85};
inline constexpr Item backPlate{86};
}  // namespace item

// Also the length of the flag run from firstScrewIn: six screws fill 184 to 189, and a seventh
// would land on screwsIn, 190.
inline constexpr int screwCount = 6;
inline constexpr int studCount = 6;
inline constexpr int switchCount = 4;
// Two flags each: bolts have 207 and 208, spanners 210 and 211, with boltsIn and spannersIn right
// behind them.
inline constexpr int boltCount = 2;  ///< Also the spanners, one from each bolt to a terminal.

namespace part {
// Takes k from 1 to screwCount; the range is not checked here.
constexpr Part screw(int k) {
    return {Counted::Screw, k};
}
inline constexpr Part firstBolt{Counted::Bolt, 1};
inline constexpr Part secondBolt{Counted::Bolt, 2};
inline constexpr Part firstSpanner{Counted::Spanner, 1};
inline constexpr Part secondSpanner{Counted::Spanner, 2};
}  // namespace part

namespace flag {
inline constexpr Flag cabinetOpen{167};
inline constexpr Flag plainPairsMatched{168};
inline constexpr Flag starFitted{169};
inline constexpr Flag cupboardOpen{170};
inline constexpr Flag inkFilled{171};
inline constexpr Flag drawingDone{172};
inline constexpr Flag viceDrawerOpen{173};
inline constexpr Flag hourHandOn{174};
inline constexpr Flag minuteHandOn{175};
inline constexpr Flag cuckooDoorOpen{176};
inline constexpr Flag tunePlayed{177};
inline constexpr Flag safeOpen{178};
inline constexpr Flag backUnscrewed{179};
inline constexpr Flag movementRuns{180};
inline constexpr Flag studsLoosened{181};
inline constexpr Flag cogFitted{182};
inline constexpr Flag plateFitted{183};
inline constexpr Flag firstScrewIn{184};  ///< To 189.
inline constexpr Flag screwsIn{190};
inline constexpr Flag crateOpen{191};
inline constexpr Flag firstStudOff{192};  ///< To 197.
// Set when the last stud goes: each stud sets its own flag first, then all six, 192 to 197, are
// tested together.
inline constexpr Flag studsOff{198};
inline constexpr Flag hatchOpen{199};
inline constexpr Flag watchOpen{200};
inline constexpr Flag handleFitted{201};
inline constexpr Flag shutterDialSolved{202};
inline constexpr Flag ringDrawerOpen{203};
inline constexpr Flag mouldCracked{204};
inline constexpr Flag switchboardCut{205};
inline constexpr Flag tinCut{206};
inline constexpr Flag boltsIn{209};
inline constexpr Flag firstBoltIn{207};
inline constexpr Flag firstSpannerIn{210};
inline constexpr Flag spannersIn{212};
// Switch k has flag 213 + (k - 1), so switch 4 has 216.
inline constexpr Flag firstSwitchOn{213};  ///< To 216.
inline constexpr Flag lightOn{217};
inline constexpr Flag lampDrawerOpen{218};
// Set on the first frame of the vice's animation, so leaving midway cannot lose the bar.
inline constexpr Flag viceClosed{219};
// The hatch tests this as a token arrives. A track solved without it stays shut, and it takes a
// later move that ends solved to open it.
inline constexpr Flag scrollRead{220};
// Set at the bolt's "b2", whose effects run only while it is unset, so the ending is started once.
inline constexpr Flag hatchUnlocked{221};
}  // namespace flag

namespace page {
inline constexpr HintPage windingKey{52};
inline constexpr HintPage brassStar{53};
inline constexpr HintPage inkBottle{54};
inline constexpr HintPage hourHand{55};
// Shared by two targets: the cuckoo clock's second hand and the music box.
inline constexpr HintPage minuteHandOrCylinder{56};
inline constexpr HintPage padlockKey{57};
inline constexpr HintPage screwdriver{58};
inline constexpr HintPage shutterHandle{59};
inline constexpr HintPage mallet{60};
inline constexpr HintPage wireCutters{61};
inline constexpr HintPage cog{62};
inline constexpr HintPage bolts{63};
inline constexpr HintPage spanners{64};
inline constexpr HintPage screws{65};
inline constexpr HintPage backPlate{66};
inline constexpr HintPage viceBar{67};
}  // namespace page

/// The hatch leads down to the cellar garage.
inline constexpr Room cellar{7};

}  // namespace tarsel::room6
