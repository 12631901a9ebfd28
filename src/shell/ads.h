#pragma once

#include <memory>
#include <span>

#include "platform/services.h"
#include "runtime/episode_document.h"
#include "shell/advertising.h"
#include "shell/binding_pass.h"
#include "shell/connection.h"
#include "shell/device.h"
#include "shell/device_events.h"
#include "shell/hosting.h"
#include "shell/my_var.h"
#include "shell/play_timers.h"
#include "shell/rating.h"
#include "shell/settings.h"
#include "shell/sound_settings.h"
#include "shell/walkthrough_offer.h"

namespace tarsel {

/// The outer movie: its four pages, and the parts of the shell that work on them. It stays on the select
/// page for good, with the hosted episode and the overlays lying over that.
class Ads : public EpisodeHost {
public:
    static constexpr int introPage = 1;
    static constexpr int homePage = 2;
    static constexpr int preSelectPage = 3;
    static constexpr int selectPage = 4;

    Ads(Clip& movie, Device machine, const Settings& deployment, Services& services, MyVar& flags,
        std::span<const Episode> episodes, std::span<StateStore> stateStores);
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    Clip& clip;
    const Device device;
    const Settings& settings;
    MyVar& myVar;

    EpisodeDocument* currentSWF = nullptr;  ///< The hosted episode.
    bool gametimeStart = false;             ///< The select page has been reached.
    bool timedeactive = false;              ///< The app is in the background.
    bool gameInterPause = false;            ///< The connection has been lost on the select page.

    Hosting hosting;
    BindingPass binding;
    PlayTimers timers;
    SoundSettings soundSettings;
    Connection connection;
    DeviceEvents events;
    Advertising advertising;
    Rating rating;
    WalkthroughOffer walkthrough;

    bool onSelectPage() const { return clip.frame() == selectPage; }
    bool playInProgress() const { return currentSWF && (currentSWF->once || myVar.monopen); }
    /// Switch all input of the app on and off, the hosted episode's included. They do not nest.
    void EnabledFunc() { clip.inputEnabled = true; }
    void DisabledFunc() { clip.inputEnabled = false; }
    /// Opens the more-games page.
    void morebtn_fun() const { device.browser.open(settings.moreGamesLink); }

    void ListenerFun() override { binding.ListenerFun(); }
    void TimerCallFun() override { timers.TimerCallFun(); }
    void newGameStarted() override { timers.startNewGame(); }

private:
    void enterIntro();
    void enterHomePage();
    void enterPreSelectPage();
    void enterSelectPage();
    void armLinks();

    std::unique_ptr<LocalStore> adFreeStore_;  ///< Reserved for an ad-free edition.
};

}  // namespace tarsel
