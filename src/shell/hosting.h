#pragma once

#include <span>

#include "runtime/episode.h"
#include "runtime/state_store.h"
#include "timeline/clip.h"

namespace tarsel {

class Ads;

/// An episode's stay: chosen on the select page, loaded, hosted, and left for home or for the next one.
class Hosting {
public:
    Hosting(Ads& ads, std::span<const Episode> episodes, std::span<StateStore> stateStores);

    /// Arms the select panel, the loading holder and the home confirmation.
    void setUp();
    bool loading() const;
    /// Lets a loading animation that has reached its wait for the foreground play on.
    void releaseLoading();

    /// The home button: holds play and asks whether to leave.
    void nc_Fun();
    bool confirming() const;
    /// The next-episode button.
    void nxtset_fun();

private:
    /// Arms the select buttons.
    void startFun(int first, int last);
    /// Starts loading an episode, unless one has been chosen already.
    void m_load(int number);
    void playLoading(Clip& animation);
    /// Creates the chosen episode and shows its title page.
    void LoadCompleteFun();
    void hmeyes_Fun();
    void hmeno_Fun();
    void removeEpisode();
    StateStore& stateStoreOf(int number);

    Ads& ads_;
    std::span<const Episode> nArr;
    std::span<StateStore> stateStores_;
    ClipRef tmc;  ///< The select button of the episode that is loading or hosted.
};

}  // namespace tarsel
