/*
 * Owns everything that lasts for one run and lets the host drive it through device events. The
 * queries derive their answers from the hosted episode if there is one, and otherwise from the
 * frame of the outer movie.
 */
#include "shell/app.h"

#include <utility>

#include "shell/ads.h"

namespace tarsel {

// `Ads` keeps references and spans into the members initialised here, so it is made last and,
// being declared last, destroyed first.
App::App(Device device, ArtLibrary& art, Random random, Settings settings, std::vector<Episode> episodes,
         const ServiceMaker& makeServices)
    : settings_(std::move(settings)),
      episodes_(std::move(episodes)),
      stage_(art, std::move(random)),
      services_(makeServices(stage_, device, settings_)) {
    stage_.dispatch([&] {
        ads_ = std::make_unique<Ads>(stage_.root().add("shell/ads", "Ads"), device, settings_, services_,
                                     myVar_, episodes_, stateStores_);
    });
}

// Defined here because `unique_ptr` needs the complete `Ads` to delete it, and the header only
// declares that class.
App::~App() = default;

void App::handle(DeviceEvent event) {
    stage_.dispatch([&] { ads_->events.handle(event); });
}

EpisodeDocument* App::episode() const {
    return ads_->currentSWF;
}

Record App::savedGame() const {
    const EpisodeDocument* document = episode();
    return document && document->once ? toRecord(document->savedGame()) : Record{};
}

std::string_view App::page() const {
    if (const EpisodeDocument* document = episode()) {
        return document->clip.frame() == document_page::title ? "title" : document->clip.label();
    }
    switch (ads_->clip.frame()) {
        case Ads::introPage: return "intro";
        case Ads::homePage: return "home";
        case Ads::preSelectPage: return "preselect";
        default: return ads_->hosting.loading() ? "loading" : "select";
    }
}

// `ntmc` counts only while loading; at other times the answer is 0, whatever it holds.
int App::loadingEpisode() const {
    return ads_->hosting.loading() ? ads_->myVar.ntmc : 0;
}

}  // namespace tarsel
