#pragma once

#include <string_view>
#include <vector>

#include "platform/sounds.h"
#include "runtime/episode.h"
#include "runtime/state_store.h"
#include "timeline/clip.h"

namespace tarsel {

/// What an episode asks of the shell that hosts it.
class EpisodeHost {
public:
    virtual ~EpisodeHost() = default;
    /// The binding pass: wires the buttons of the page on show to the shell's handlers.
    virtual void ListenerFun() = 0;
    /// Starts the countdown afresh.
    virtual void TimerCallFun() = 0;
    /// A new game has been started from the title page.
    virtual void newGameStarted() = 0;
};

/// One visit to an episode: its title, play, game and end pages, its sounds, and its saving and loading.
/// It is attached to its clip, and lives as long as that.
class EpisodeDocument {
public:
    /// Adds a document to `container`, resting on its empty first frame.
    static EpisodeDocument& create(Clip& container, const Episode& episode, StateStore& state,
                                   EpisodeHost& host, Sounds& sounds);

    EpisodeDocument(Clip& clip, const Episode& episode, StateStore& state, EpisodeHost& host, Sounds& sounds);

    Clip& clip;
    const Episode& episode;
    StateStore& state;

    /// Plays an effect, unless effects are muted.
    void playSound(std::string_view name);
    /// Switch all input of the episode on and off. They do not nest.
    void EnabledFunc() { clip.inputEnabled = true; }
    void DisabledFunc() { clip.inputEnabled = false; }
    /// The first-entry work of the game frame: input, music and the episode's room. Runs once a game.
    void coomonfunscalls();

    std::vector<Item> array;  ///< The items held, newest first.
    ClipRef anothermov;       ///< The inventory clip tapped last; selected while on its frame 2.
    Item ans;                 ///< The item tapped last.
    bool abcdefgh = false;    ///< The removal guard: uses are refused for a moment after each.

private:
    EpisodeHost& host_;
    Sounds& sounds_;
};

}  // namespace tarsel
