#pragma once

#include "runtime/numbers.h"

namespace tarsel::room2 {

namespace hotspot {
inline constexpr Hotspot cabinet{15};  ///< The glazed cabinet with the strongbox.
inline constexpr Hotspot clock{16};    ///< The cuckoo clock, out of reach until the ladder stands.
inline constexpr Hotspot switchboard{17};
inline constexpr Hotspot weatherCabinet{18};
inline constexpr Hotspot greatDoor{19};
inline constexpr Hotspot niche{20};  ///< Its shutter hangs on the clock's chain.
inline constexpr Hotspot laboratoryDoor{21};
inline constexpr Hotspot towerDoor{43};
}  // namespace hotspot

namespace inner {
inline constexpr Inner painting{6};
inline constexpr Inner umbrellaStand{7};
inline constexpr Inner sender{8};  ///< The pneumatic post's sending end.
inline constexpr Inner doorLock{9};
inline constexpr Inner letterBox{10};
inline constexpr Inner laboratoryLock{29};
}  // namespace inner

namespace item {
inline constexpr Item ladder{11};
inline constexpr Item switches{12};  ///< Counted.
inline constexpr Item leads{13};     ///< Counted.
inline constexpr Item windingKey{14};
inline constexpr Item scissors{15};
inline constexpr Item lever{16};
inline constexpr Item envelopeKey{17};
inline constexpr Item cog{18};
inline constexpr Item ironKey{19};
}  // namespace item

namespace part {
inline constexpr Part switchOnTable{Counted::Switch, 1};
inline constexpr Part switchOnCuckoo{Counted::Switch, 2};
inline constexpr Part switchOnRug{Counted::Switch, 3};
inline constexpr Part leadOnCoatHook{Counted::Wire, 1};
inline constexpr Part leadInNiche{Counted::Wire, 2};
inline constexpr Part leadOnSwitchboard{Counted::Wire, 3};
inline constexpr Part leadOnNewel{Counted::Wire, 4};
}  // namespace part

namespace flag {
inline constexpr Flag ladderUp{40};
inline constexpr Flag clockWound{41};
inline constexpr Flag cuckooOut{42};
inline constexpr Flag stringCut{43};
inline constexpr Flag firstSwitchIn{44};  ///< To 46.
inline constexpr Flag switchesIn{47};
inline constexpr Flag firstLeadIn{48};  ///< To 51.
inline constexpr Flag leadsIn{52};
inline constexpr Flag tilesSolved{53};
inline constexpr Flag leverFitted{54};
inline constexpr Flag capsuleSent{55};
inline constexpr Flag letterBoxUnlocked{56};
inline constexpr Flag flapOpen{57};
inline constexpr Flag cogFitted{58};
inline constexpr Flag fanlightSeen{59};
inline constexpr Flag strongboxOpen{60};
inline constexpr Flag ironKeyTurned{61};
inline constexpr Flag boltDrawn{62};
inline constexpr Flag lampsLit{64};
inline constexpr Flag paintingSeen{65};
inline constexpr Flag doorUnlocked{66};  ///< The episode's last.
// Reached only with items of other rooms.
inline constexpr Flag towerDoorOpen{134};
inline constexpr Flag laboratoryKeyTurned{267};
inline constexpr Flag laboratoryOpen{268};
}  // namespace flag

namespace page {
inline constexpr HintPage switches{11};
inline constexpr HintPage leads{12};
inline constexpr HintPage windingKey{13};
inline constexpr HintPage scissors{14};
inline constexpr HintPage lever{15};
inline constexpr HintPage envelopeKey{16};
inline constexpr HintPage cog{17};
inline constexpr HintPage ironKey{18};
inline constexpr HintPage towerKey{77};  ///< The tower room's page.
}  // namespace page

inline constexpr Room laboratory{4};
inline constexpr Room tower{5};

}  // namespace tarsel::room2
