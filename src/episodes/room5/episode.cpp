#include "episodes/room5/episode.h"

#include "runtime/library.h"

namespace tarsel::room5 {

Episode episode() {
    return {.room = Room{5}, .clips = std::make_shared<Library>()};
}

}  // namespace tarsel::room5
