#pragma once

namespace tarsel {

enum class Ease { Linear, In, Out, InOut, SineIn, BounceOut };

/// How far a move has come (0 to 1) when that share of its time has passed.
double eased(Ease ease, double progress);

}  // namespace tarsel
