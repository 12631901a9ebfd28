#include "episodes/room4/episode.h"

#include "runtime/library.h"

namespace tarsel::room4 {

Episode episode() {
    return {.room = Room{4}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room4
