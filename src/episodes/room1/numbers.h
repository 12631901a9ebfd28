/*
 * Gives names to the numbers by which the study's code refers to its places, things and progress.
 * Each kind has its own type and its own count, so the same number can stand in several groups
 * without a clash, but within a group it must stay unique. Some numbers also reach into clip and
 * view names, or start a run that loops walk by adding to it, so changing one can mean changing
 * more than this header.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room1 {

namespace hotspot {
inline constexpr Hotspot clock{1};
inline constexpr Hotspot chest{2};
inline constexpr Hotspot sideboard{3};
inline constexpr Hotspot desk{4};
inline constexpr Hotspot machine{5};
inline constexpr Hotspot mazeCabinet{6};
inline constexpr Hotspot door{7};
inline constexpr Hotspot painting{8};
inline constexpr Hotspot bookshelf{9};
inline constexpr Hotspot alcove{10};
inline constexpr Hotspot armchair{11};
// The number is part of a view's name: the dark room builds "room1/mv12" from it.
inline constexpr Hotspot fuseBox{12};
inline constexpr Hotspot jar{13};
inline constexpr Hotspot vent{14};
}  // namespace hotspot

namespace inner {
inline constexpr Inner safe{1};
inline constexpr Inner bird{2};
// Also picks the child "mc" with number 3 when the dark room opens the cupboard from the alcove.
inline constexpr Inner switchCupboard{3};
inline constexpr Inner letterDrawer{4};
inline constexpr Inner bellDrawer{5};
}  // namespace inner

namespace item {
// Item numbers recur in the names of children: the torch is "obj6", the tweezers "object7" and the
// door key "object10".
inline constexpr Item screwdriver{2};
inline constexpr Item fuse{3};
inline constexpr Item ironKey{4};
inline constexpr Item crank{5};
inline constexpr Item torch{6};
inline constexpr Item tweezers{7};
inline constexpr Item scissors{8};
inline constexpr Item stars{9};
inline constexpr Item doorKey{10};
}  // namespace item

namespace gear {
inline constexpr Part onShelf{Counted::Wheel, 1};
inline constexpr Part onDesk{Counted::Wheel, 2};
// The room views call this one "gear3", and the two in the drawer "gear4" and "gear5".
inline constexpr Part inVent{Counted::Wheel, 3};
inline constexpr Part inDrawerLeft{Counted::Wheel, 4};
inline constexpr Part inDrawerRight{Counted::Wheel, 5};
inline constexpr Part inJar{Counted::Wheel, 6};
}  // namespace gear

namespace flag {
inline constexpr Flag deskPlateOff{1};
inline constexpr Flag ventOpen{2};
inline constexpr Flag deskOpen{3};
inline constexpr Flag pendulumAside{4};
inline constexpr Flag skySeen{5};
inline constexpr Flag safeOpen{6};
inline constexpr Flag cupboardOpen{7};
inline constexpr Flag fuseBlown{8};
inline constexpr Flag fuseMended{9};
inline constexpr Flag leverFound{10};
inline constexpr Flag bannerSeen{11};
inline constexpr Flag towersSeen{12};
inline constexpr Flag bellDrawerOpen{13};
inline constexpr Flag letterDrawerOpen{14};
inline constexpr Flag gearFishedOut{15};
inline constexpr Flag firstGearPlaced{16};  ///< To 21.
// Lamp k has flag 22 + (k - 1), so lamp 6 has 27, right before machineRan; a longer run would
// overlap it.
inline constexpr Flag firstLampLit{22};     ///< To 27.
inline constexpr Flag machineRan{28};
inline constexpr Flag chestOpen{29};
inline constexpr Flag patchCut{30};
inline constexpr Flag firstStarPlaced{31};  ///< To 34.
inline constexpr Flag shutterDown{35};
inline constexpr Flag mazeSolved{36};
inline constexpr Flag tagRead{37};
inline constexpr Flag keypadSolved{38};
inline constexpr Flag doorUnlocked{39};
inline constexpr Flag endingStarted{269};
inline constexpr Flag gearsPlaced{272};
}  // namespace flag

namespace page {
// Pages are not numbered like items: the iron key is item 4 but page 7.
inline constexpr HintPage screwdriver{1};
inline constexpr HintPage crank{2};
inline constexpr HintPage gears{3};
inline constexpr HintPage stars{4};
inline constexpr HintPage doorKey{5};
inline constexpr HintPage ironKey{7};
inline constexpr HintPage scissors{8};
inline constexpr HintPage tweezers{9};
inline constexpr HintPage fuse{10};
}  // namespace page

inline constexpr Room hall{2};

}  // namespace tarsel::room1
