/*
 * Runs the hosted episode's two one-second timers: the score in `gid` and the countdown in `tInt`.
 * The handles live in the episode and the timers on its clip. Play halts in two ways: `stop` and
 * `resume` cancel and restart the timers, while `counting` lets a running tick pass without
 * effect. Apart from `setUp`, `stop` and `resume`, the methods need a hosted episode.
 */
#include "shell/play_timers.h"

#include <cmath>
#include <string>

#include "shell/ads.h"
#include "timeline/stage.h"

namespace tarsel {
namespace {

constexpr Time tickPeriod = 1000ms;
constexpr int pointsPerTick = 7;

}  // namespace

void PlayTimers::setUp() {
    Clip& text = ads_.clip.child("SampTxt");
    text.stage().watch(text, [this, &text] {
        text.visible = ads_.currentSWF && ads_.currentSWF->clip.frame() == document_page::game;
        if (!text.visible) return text.setText({});  // The next game must not open on this one's figure.
        // A game opens on its figure, not on an empty box until the first tick.
        if (text.text().empty()) text.setText(std::to_string(std::lround(ads_.currentSWF->timeCnt)));
    });
}

void PlayTimers::startScore() {
    EpisodeDocument& episode = *ads_.currentSWF;
    episode.gid.cancel();
    episode.gid = episode.clip.every(tickPeriod, [this] { gametimer(); });
}

void PlayTimers::startCountdown() {
    EpisodeDocument& episode = *ads_.currentSWF;
    episode.tInt.cancel();
    episode.tInt = episode.clip.every(tickPeriod, [this] { timerFun(); });
}

void PlayTimers::startNewGame() {
    startScore();
    // A hold on the title page may have stopped the countdown that the page started.
    if (!ads_.currentSWF->tInt.running()) startCountdown();
}

void PlayTimers::TimerCallFun() {
    timerFun();
    initAds();
}

void PlayTimers::initAds() {
    EpisodeDocument& episode = *ads_.currentSWF;
    if (episode.gameStatus) return episode.tInt.cancel();
    episode.timeCnt = countdownSeconds;
    startCountdown();
}

void PlayTimers::stop() {
    if (!ads_.currentSWF) return;
    ads_.currentSWF->gid.cancel();
    ads_.currentSWF->tInt.cancel();
}

void PlayTimers::resume() {
    // Whoever ends a hold must clear its own flag before calling this. If the sound settings close
    // while the home confirmation is still up, nothing starts here, and the confirmation's own end
    // restarts the timers.
    if (!ads_.currentSWF || held()) return;
    startCountdown();
    startScore();
}

bool PlayTimers::held() const {
    const EpisodeDocument& episode = *ads_.currentSWF;
    return episode.gametimePause || ads_.hosting.confirming() || ads_.myVar.Hint_clicked ||
           episode.timedeactive || ads_.myVar.monVal;
}

bool PlayTimers::counting() const {
    // Both flags named `gametimeStart` must be set, the episode's and the shell's.
    return ads_.currentSWF->gametimeStart && ads_.gametimeStart && !ads_.timedeactive &&
           !ads_.gameInterPause && !ads_.myVar.Hint_clicked;
}

void PlayTimers::gametimer() {
    EpisodeDocument& episode = *ads_.currentSWF;
    ads_.ListenerFun();
    if (episode.clip.frame() == document_page::end) episode.gid.cancel();
    // Ten counted ticks add 70; a tick that does not count adds nothing and is not made up later.
    if (counting()) episode.score += pointsPerTick;
}

void PlayTimers::timerFun() {
    EpisodeDocument& episode = *ads_.currentSWF;
    if (episode.clip.frame() == document_page::end) episode.tInt.cancel();
    if (!counting() || episode.gameStatus) return;
    episode.timeCnt -= 1;
    ads_.clip.child("SampTxt").setText(std::to_string(std::lround(episode.timeCnt)));
    // From 1, a tick shows "0" and puts `timeCnt` back to `countdownSeconds`. The text keeps the 0
    // until the next counted tick, which shows one less than the full count.
    if (episode.timeCnt <= 0) initAds();  // There is no time-out.
}

}  // namespace tarsel
