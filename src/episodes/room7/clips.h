#pragma once

#include "runtime/episode.h"
#include "runtime/library.h"

namespace tarsel {
class GameClip;
}

// The parts of the garage's table that have files of their own.

namespace tarsel::room7 {

void addWorkbench(Library& library);
void addRaceCabinet(Library& library);
void addTrolley(Library& library);
/// A back press is about to close the crate yard.
void leaveCrateYard(GameClip& game);

}  // namespace tarsel::room7
