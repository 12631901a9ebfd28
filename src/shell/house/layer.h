#pragma once

#include <string>
#include <string_view>

#include "timeline/stage.h"

namespace tarsel {

/// Where a house service shows its clips and keeps its timers. Nobody waits for what goes on in it.
class Layer {
public:
    explicit Layer(Stage& stage);

    /// Shows a library symbol over everything else.
    Clip& show(std::string_view symbolName, std::string name);
    /// Runs `answer` after a while, so that a caller who retries at once never spins.
    Timer answerLater(Action answer);

private:
    Clip& clip_;
};

}  // namespace tarsel
