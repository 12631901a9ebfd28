#pragma once

#include "runtime/library.h"

// The parts of the laboratory's table that have files of their own.

namespace tarsel::room4 {

void addWorkbench(Library& library);
void addCabinet(Library& library);
void addApothecary(Library& library);

/// The first frame of pouring the beaker of acid, on either crust: the beaker is empty, and the carboy
/// can fill it again.
Effect pourAcid();
/// The last frame of a pour that etched the crust `own` for the first time. Unless the crust `other` is
/// etched already, the empty beaker comes back, for the second pour.
Effect etch(Flag own, Flag other);

}  // namespace tarsel::room4
