#include "shell/app.h"

namespace tarsel {

App::App(Device, ArtLibrary& art, Random random, Settings, std::vector<Episode>)
    : stage_(art, std::move(random)) {}

App::~App() = default;

void App::handle(DeviceEvent) {}

EpisodeDocument* App::episode() const {
    return nullptr;
}

Record App::savedGame() const {
    return {};
}

std::string_view App::page() const {
    return "intro";
}

}  // namespace tarsel
