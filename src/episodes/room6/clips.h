#pragma once

#include "runtime/library.h"

// The parts of the workshop's table that have files of their own.

namespace tarsel::room6 {

void addTileCabinet(Library& library);
void addRegulator(Library& library);
void addCellarHatch(Library& library);

}  // namespace tarsel::room6
