#pragma once

#include "runtime/episode.h"
#include "runtime/library.h"

// The parts of the study's table that have files of their own.

namespace tarsel::room1 {

void addMachine(Library& library);
void addMazeCabinet(Library& library);
void addDarkRoom(Library& library);
RoomHooks darkRoomHooks();

}  // namespace tarsel::room1
