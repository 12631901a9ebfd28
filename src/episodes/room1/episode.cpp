#include "episodes/room1/episode.h"

#include "runtime/library.h"

namespace tarsel::room1 {

Episode episode() {
    return {.room = Room{1}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room1
