/*
 * Gathers the eight rooms' episodes into one vector by calling each room's episode() in room
 * order; the list is built anew on each call rather than kept.
 */
#include "episodes/all/episodes.h"

#include "episodes/room1/episode.h"
#include "episodes/room2/episode.h"
#include "episodes/room3/episode.h"
#include "episodes/room4/episode.h"
#include "episodes/room5/episode.h"
#include "episodes/room6/episode.h"
#include "episodes/room7/episode.h"
#include "episodes/room8/episode.h"

namespace tarsel {

std::vector<Episode> allEpisodes() {
    return {room1::episode(), room2::episode(), room3::episode(), room4::episode(),
            room5::episode(), room6::episode(), room7::episode(), room8::episode()};
}

}  // namespace tarsel
