/*
 * Connects the buttons of the hosted episode's current page to the parts of the shell, looking
 * each up by name and passing over those the page lacks. Two of them start play: one begins a
 * fresh game, the other continues a saved one.
 */
#include "shell/binding_pass.h"

#include <utility>

#include "shell/ads.h"

namespace tarsel {

void BindingPass::ListenerFun() {
    if (!ads_.currentSWF) return;
    const Clip& pages = ads_.currentSWF->clip;
    // `pages` is captured by reference, which is sound only because `bind` is not kept beyond this
    // call. The handlers themselves hold `this`.
    const auto bind = [&pages](std::string_view name, Action handler, Pointer event = Pointer::Click) {
        if (Clip* button = pages.find(name)) button->arm(std::move(handler), event);
    };

    bind("more_btn", [this] { ads_.morebtn_fun(); });
    bind("mute_btn", [this] { ads_.soundSettings.muteFun(); });
    bind("hm_btn", [this] { ads_.hosting.nc_Fun(); });
    bind("next_btns", [this] { nxtpage(); });
    bind("walk_btn", [this] { ads_.walkthrough.walk_fun(); });
    bind("nxtset", [this] { ads_.hosting.nxtset_fun(); });
    bind(
        "again_btn", [this] { ListenerFun(); }, Pointer::Press);
    if (Clip* rate = pages.find("rateBtn")) ads_.rating.arm(*rate);
    // On its other frame the continue button is disabled.
    if (Clip* load = pages.find("loadbtn"); load && load->frame() == 1) load->arm([this] { loadbtn_fun(); });
}

// Unlike `loadbtn_fun`, this refills the countdown and loads nothing. Setting `monopen` makes
// `playInProgress()` true even if the episode's `once` is not.
void BindingPass::nxtpage() {
    EpisodeDocument& episode = *ads_.currentSWF;
    ads_.myVar.monopen = true;
    episode.timeCnt = countdownSeconds;
    episode.gametimeStart = true;
    ads_.timers.initAds();
    ads_.timers.startScore();
    episode.clip.gotoAndStop(document_page::game);
}

void BindingPass::loadbtn_fun() {
    EpisodeDocument& episode = *ads_.currentSWF;
    ads_.myVar.monopen = true;
    episode.gametimeStart = true;
    episode.loadFun();
    episode.GoFun();
    ads_.timers.startCountdown();
    ads_.timers.startScore();
}

}  // namespace tarsel
