/*
 * Gives names to the numbers by which the room's clips refer to hotspots, items, flags, hint pages
 * and the like. Each kind has its own type, so 29 can be both the sideboard's hotspot and the key
 * pad's inner number without the two being mixed up. The nested namespaces let one name serve
 * several kinds: clubKey is item 20 and also hint page 21.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room3 {

namespace hotspot {
inline constexpr Hotspot exitDoor{21};
inline constexpr Hotspot billiardTable{22};
inline constexpr Hotspot toyTheatre{23};
inline constexpr Hotspot floorGrate{24};
inline constexpr Hotspot birdcage{25};
inline constexpr Hotspot toyChest{26};
inline constexpr Hotspot puzzleCabinet{27};
inline constexpr Hotspot cueRack{28};
inline constexpr Hotspot sideboard{29};
inline constexpr Hotspot armchair{30};
inline constexpr Hotspot ballLocker{31};
inline constexpr Hotspot cardTable{32};
inline constexpr Hotspot chessTable{33};
inline constexpr Hotspot painting{34};
}  // namespace hotspot

namespace inner {
inline constexpr Inner keyPad{29};
}  // namespace inner

namespace item {
inline constexpr Item clubKey{20};
inline constexpr Item knob{21};
inline constexpr Item screwdriver{22};
inline constexpr Item cardCase{23};
inline constexpr Item blade{24};
inline constexpr Item crank{25};
inline constexpr Item sawFrame{26};
inline constexpr Item clamp{27};
inline constexpr Item saw{28};
inline constexpr Item diceBox{29};
inline constexpr Item die{31};
inline constexpr Item magnet{32};
inline constexpr Item ironKey{33};
inline constexpr Item stripedBall{34};
inline constexpr Item crown{37};
}  // namespace item

namespace green {
inline constexpr Part inPocket{Counted::Green, 1};
inline constexpr Part inLockerLeft{Counted::Green, 2};
inline constexpr Part inLockerRight{Counted::Green, 3};
}  // namespace green

namespace coin {
// The puzzle cabinet is finished only when both coins are taken.
inline constexpr Part first{Counted::Coin, 1};
inline constexpr Part second{Counted::Coin, 2};
}  // namespace coin

namespace flag {
inline constexpr Flag sideboardOpen{67};
inline constexpr Flag cardCaseOpen{68};
inline constexpr Flag safeOpen{69};
inline constexpr Flag knobFitted{70};
inline constexpr Flag shuttersOpen{71};
inline constexpr Flag theatreDoorOpen{72};
inline constexpr Flag stageLit{73};
inline constexpr Flag chestUnlocked{74};
inline constexpr Flag chestLidOpen{75};
inline constexpr Flag monkeyWound{76};
inline constexpr Flag grilleWound{77};
inline constexpr Flag cushionCut{85};
inline constexpr Flag netCut{86};
inline constexpr Flag chainCut{87};
inline constexpr Flag keyFished{89};
inline constexpr Flag lockerOpen{90};
// The cabinet's PlacedParts start at this flag and count three, so 91, 92 and 93 must stay in a
// row. The striped ball has a show rule of its own.
inline constexpr Flag firstCupFilled{91};  ///< To 93, the plain balls.
inline constexpr Flag stripedCupFilled{94};
inline constexpr Flag cupsFilled{95};
// Set through the same latch whether the board is solved or skipped. From then on the cabinet's
// frames b3 and b5 both skip to b6, where the coins are picked up.
inline constexpr Flag discsSwapped{96};
inline constexpr Flag firstSlotFilled{97};  ///< And 98.
inline constexpr Flag coinsIn{99};
inline constexpr Flag boardCleared{100};
// Set as the plate's animation from b2 begins, so a plate opened again before the keys are entered
// plays from there instead of asking for the crown.
inline constexpr Flag crownFitted{267};
inline constexpr Flag keysEntered{268};
}  // namespace flag

namespace page {
inline constexpr HintPage saw{19};
inline constexpr HintPage knob{20};
inline constexpr HintPage clubKey{21};
inline constexpr HintPage crank{22};
inline constexpr HintPage balls{23};
inline constexpr HintPage blade{26};
inline constexpr HintPage ironKey{27};
inline constexpr HintPage magnet{28};
inline constexpr HintPage coins{29};
}  // namespace page

// The exit door hands this to reach() when its keys are solved and to leaveFor() when the way on
// is pressed.
inline constexpr Room next{4};

}  // namespace tarsel::room3
