#pragma once

#include <string_view>

#include "platform/sounds.h"
#include "runtime/episode.h"
#include "runtime/saved_game.h"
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
class EpisodeDocument : public Belongings {
public:
    /// Adds a document to `container`, resting on its empty first frame.
    static EpisodeDocument& create(Clip& container, const Episode& episode, StateStore& state,
                                   EpisodeHost& host, Sounds& sounds);

    EpisodeDocument(Clip& clip, const Episode& episode, StateStore& state, EpisodeHost& host, Sounds& sounds);
    EpisodeDocument(const EpisodeDocument&) = delete;
    EpisodeDocument& operator=(const EpisodeDocument&) = delete;

    Clip& clip;
    const Episode& episode;
    StateStore& state;

    /// Plays an effect, unless effects are muted.
    void playSound(std::string_view name);
    /// Starts the music loop again, unless music is muted.
    void BgonFun();
    /// Switch all input of the episode on and off. They do not nest.
    void EnabledFunc() { clip.inputEnabled = true; }
    void DisabledFunc() { clip.inputEnabled = false; }
    /// The first-entry work of the game frame: input, music and the episode's room. Runs once a game.
    void coomonfunscalls();

    /// What a save holds just now: the last state at rest, with the present score and countdown.
    SavedGame savedGame() const;
    /// Writes the saved game to disk, if a game is in progress.
    void saveFun();
    /// Reads the saved game back. The title page has checked it.
    void loadFun();
    /// Goes to the page on which the game was saved.
    void GoFun();

    ClipRef anothermov;     ///< The inventory clip tapped last; selected while on its frame 2.
    bool abcdefgh = false;  ///< The removal guard: uses are refused for a moment after each.

    bool once = false;           ///< The first-entry work has run, so there is a game to save.
    bool gametimeStart = false;  ///< A game is in play, so the timers count.
    bool gametimePause = false;  ///< The sound settings are open.
    bool mutStart = false;       ///< The sound settings are sliding open.
    bool timedeactive = false;   ///< Play is held because the app is in the background.
    bool bg_mut = false;         ///< The music is muted.
    bool ef_mut = false;         ///< The effects are muted.
    Timer gid;                   ///< The score timer, which the shell runs.
    Timer tInt;                  ///< The countdown timer, likewise.

private:
    void bindClass(Clip& child, std::string_view className);
    void enterTitlePage();
    void enterGameFrame();
    void enterEndPage();
    /// New game.
    void playNow1();
    /// Again.
    void playNow();
    /// Ends the game and forgets its save.
    void FinResetFun1();
    /// Empties the player's hands and the score.
    void resetvaribl();
    /// Whether the store holds a game. A damaged one is set aside.
    bool canContinue();
    /// Whether no step is under way: input is on and nothing is pending.
    bool atRest() const;
    SavedGame present() const { return {*this, state}; }

    EpisodeHost& host_;
    Sounds& sounds_;
    SavedGame lastAtRest_;
};

}  // namespace tarsel
