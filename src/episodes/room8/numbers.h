/*
 * Names the numbers by which the observatory's clips refer to shared progress: locks, pickups and
 * views set, test or show these hotspots, items, parts, flags and pages. Each kind has its own
 * type and its own count, so Hotspot 90 and Item 90 are unrelated. Some flags only begin a run
 * whose other members are reached by adding to the first, so their order matters as much as their
 * names.
 */
#pragma once

#include "runtime/numbers.h"

namespace tarsel::room8 {

namespace hotspot {
inline constexpr Hotspot instrumentCase{82};
inline constexpr Hotspot coat{83};
inline constexpr Hotspot roofDoor{84};
inline constexpr Hotspot cabinet{85};
inline constexpr Hotspot globe{86};
inline constexpr Hotspot beacon{87};
inline constexpr Hotspot telescope{88};
inline constexpr Hotspot chartDesk{89};
inline constexpr Hotspot winch{90};
inline constexpr Hotspot orrery{91};
inline constexpr Hotspot steps{92};
inline constexpr Hotspot wallCase{93};
inline constexpr Hotspot strongbox{94};
inline constexpr Hotspot armchair{95};
}  // namespace hotspot

namespace inner {
inline constexpr Inner starDiscs{26};
inline constexpr Inner compasses{27};
inline constexpr Inner pictureWheels{28};
}  // namespace inner

namespace item {
inline constexpr Item needles{87};
inline constexpr Item eyepiece{88};
inline constexpr Item medallions{89};
inline constexpr Item planets{90};
inline constexpr Item watchCase{91};
inline constexpr Item screwdriver{92};
inline constexpr Item bulb{93};
inline constexpr Item crank{94};
inline constexpr Item crescentKey{95};
}  // namespace item

namespace needle {
// The second value counts from 1 within its Counted kind, so the needles run from 1 to 4, as many
// as `needleCount`.
inline constexpr Part inCaseLeft{Counted::Arrow, 1};
inline constexpr Part inCaseRight{Counted::Arrow, 2};
inline constexpr Part onDesk{Counted::Arrow, 3};
inline constexpr Part inGlobe{Counted::Arrow, 4};
}  // namespace needle

namespace medallion {
inline constexpr Part behindDiscs{Counted::Picon, 1};
inline constexpr Part behindCompasses{Counted::Picon, 2};
}  // namespace medallion

namespace planet {
inline constexpr Part byCushion{Counted::Round, 1};
inline constexpr Part fromTelescope{Counted::Round, 2};
inline constexpr Part inGlobe{Counted::Round, 3};
}  // namespace planet

namespace flag {
inline constexpr Flag skySeen{222};  ///< The eyepiece is in: the four constellations show.
inline constexpr Flag strongboxOpen{223};
inline constexpr Flag latchesOpen{224};
inline constexpr Flag papersSwapped{225};
inline constexpr Flag discsJoined{226};
inline constexpr Flag watchCaseOpen{227};
inline constexpr Flag globeOpen{228};
// The winch's clue asks for nine flags from here on, 229 to 237. The shutters, the planets spun
// and the planets set must therefore stay three unbroken runs in a row.
inline constexpr Flag firstShutterOpen{229};  ///< To 231.
inline constexpr Flag firstPlanetSpun{232};   ///< To 234.
inline constexpr Flag firstPlanetSet{235};    ///< To 237.
inline constexpr Flag buttonsPressed{238};
inline constexpr Flag grilleUp{239};
// The cabinet's compass views add 1, 2 and 3 to this, so 240 to 243 belong together.
inline constexpr Flag firstNeedleFitted{240};  ///< To 243.
inline constexpr Flag needlesFitted{244};
inline constexpr Flag compassesSet{245};
inline constexpr Flag firstMedallionSet{246};  ///< And 247.
inline constexpr Flag medallionsSet{248};
inline constexpr Flag boardSolved{249};
inline constexpr Flag bulbIn{250};
inline constexpr Flag lampsLit{251};
inline constexpr Flag clocksSet{252};
// Stands apart from the run that ends at 252. The numbers between are not declared here, so do not
// take them as free.
inline constexpr Flag starCardSeen{274};
}  // namespace flag

namespace page {
inline constexpr HintPage needles{68};
inline constexpr HintPage eyepiece{69};
inline constexpr HintPage medallions{70};
inline constexpr HintPage planets{71};
inline constexpr HintPage bulb{72};
// Pages do not keep step with items: 73 is skipped here, and the watch case and the screwdriver
// have no page.
inline constexpr HintPage crank{74};
inline constexpr HintPage crescentKey{75};
}  // namespace page

inline constexpr int shutters = 3;
// Also the length of the run at `firstNeedleFitted`: 240 + 4 is 244, already `needlesFitted`, so a
// fifth needle would need the flags renumbered.
inline constexpr int needleCount = 4;

}  // namespace tarsel::room8
