#include "episodes/room7/episode.h"

#include "runtime/library.h"

namespace tarsel::room7 {

Episode episode() {
    return {.room = Room{7}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room7
