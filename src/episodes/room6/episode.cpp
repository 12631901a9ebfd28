#include "episodes/room6/episode.h"

#include "runtime/library.h"

namespace tarsel::room6 {

Episode episode() {
    return {.room = Room{6}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room6
