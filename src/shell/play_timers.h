#pragma once

namespace tarsel {

class Ads;

/// The hosted episode's score timer and countdown. A start replaces a running timer of its kind.
///
/// Five things hold play: the sound settings, the home confirmation, the walkthrough offer, the background
/// and a lost connection. Each calls `stop` as it begins and `resume` as it ends, so they may overlap freely.
class PlayTimers {
public:
    explicit PlayTimers(Ads& ads) : ads_(ads) {}

    /// Makes the countdown's text show over the game frame only.
    void setUp();

    void startScore();
    void startCountdown();
    void startNewGame();
    /// One tick of the countdown, then its reset.
    void TimerCallFun();
    /// Starts the countdown from the top; in a finished episode, stops it.
    void initAds();

    void stop();
    /// Starts both, unless something still holds play.
    void resume();

private:
    /// The score's tick.
    void gametimer();
    /// The countdown's tick.
    void timerFun();
    bool held() const;
    bool counting() const;

    Ads& ads_;
};

}  // namespace tarsel
