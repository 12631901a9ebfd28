#include "episodes/room8/episode.h"

#include "runtime/library.h"

namespace tarsel::room8 {

Episode episode() {
    return {.room = Room{8}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room8
