#include "episodes/room3/episode.h"

#include "runtime/library.h"

namespace tarsel::room3 {

Episode episode() {
    return {.room = Room{3}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room3
