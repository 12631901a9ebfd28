#pragma once

#include "runtime/library.h"

// The parts of the observatory's table that have files of their own.

namespace tarsel::room8 {

void addWallCase(Library& library);
void addOrrery(Library& library);
void addChartDesk(Library& library);

}  // namespace tarsel::room8
