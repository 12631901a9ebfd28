#include "episodes/room2/episode.h"

#include "runtime/library.h"

namespace tarsel::room2 {

Episode episode() {
    return {.room = Room{2}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room2
