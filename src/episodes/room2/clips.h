#pragma once

#include "runtime/library.h"

// The parts of the hall's table that have files of their own.

namespace tarsel::room2 {

void addWeatherCabinet(Library& library);
void addDoorLock(Library& library);

}  // namespace tarsel::room2
