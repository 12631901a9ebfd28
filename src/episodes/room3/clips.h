#pragma once

#include "runtime/library.h"

// The parts of the games room's table that have files of their own.

namespace tarsel::room3 {

void addPuzzleCabinet(Library& library);
void addChessTable(Library& library);
void addExitDoor(Library& library);

}  // namespace tarsel::room3
