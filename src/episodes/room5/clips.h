#pragma once

#include "runtime/library.h"

// The parts of the clock tower's table that have files of their own.

namespace tarsel::room5 {

void addWheelCabinet(Library& library);
void addCarillon(Library& library);
void addPenRecorder(Library& library);

}  // namespace tarsel::room5
