#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "runtime/episode_document.h"
#include "shell/device.h"
#include "shell/house/house_services.h"
#include "shell/my_var.h"
#include "shell/settings.h"
#include "timeline/stage.h"

namespace tarsel {

class Ads;

using ServiceMaker = std::function<Services(Stage&, const Device&, const Settings&)>;

/// One run of the game: the stage, and all that lasts until it quits. It starts on the intro.
class App {
public:
    App(Device device, ArtLibrary& art, Random random, Settings settings, std::vector<Episode> episodes,
        const ServiceMaker& makeServices = houseServices);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Time and pointer events go in here, and the drawing comes out.
    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }
    /// The host sends `Launch` once, after making the app.
    void handle(DeviceEvent event);

    /// The hosted episode, or null.
    EpisodeDocument* episode() const;
    /// What a save would write just now; empty unless a game is in progress.
    Record savedGame() const;
    /// The page on show: "intro", "home", "preselect", "select" or "loading", or the hosted episode's
    /// "title", "playpage", "main" or "finalpages".
    std::string_view page() const;
    /// The episode that the loading page is bringing on, or 0.
    int loadingEpisode() const;

private:
    Settings settings_;
    std::vector<Episode> episodes_;
    MyVar myVar_;
    std::array<StateStore, Room::last> stateStores_;
    Stage stage_;
    Services services_;
    std::unique_ptr<Ads> ads_;
};

}  // namespace tarsel
