/*
 * Runs one visit to an episode from handlers on the frames of its clip. A new game wipes the old
 * one and goes to the game frame, whose first entry turns input on, starts the music and sends the
 * game clip to its room; the end page shows the score and then clears the game. The flag once says
 * that there is a game to save, and clearing it lets the first-entry work run again. To continue a
 * game, loadFun has to come before GoFun, which goes to the frame just loaded.
 */
#include "runtime/episode_document.h"

#include <string>

#include "runtime/game_clip.h"
#include "timeline/stage.h"

namespace tarsel {
namespace {

/// The library class of art that has one frame for each episode, such as its name and its picture.
constexpr std::string_view perEpisodeClass = "PerEpisode";

constexpr int continueEnabled = 1;
constexpr int continueDisabled = 2;

}  // namespace

EpisodeDocument& EpisodeDocument::create(Clip& container, const Episode& episode, StateStore& state,
                                         EpisodeHost& host, Sounds& sounds) {
    Clip& clip = container.add("episode/document", "Tarsel" + std::to_string(episode.room.number));
    return clip.attach<EpisodeDocument>(clip, episode, state, host, sounds);
}

EpisodeDocument::EpisodeDocument(Clip& clip, const Episode& episode, StateStore& state, EpisodeHost& host,
                                 Sounds& sounds)
    : clip(clip), episode(episode), state(state), host_(host), sounds_(sounds) {
    clip.setClassBinder([this](Clip& child, std::string_view className) { bindClass(child, className); });
    clip.onFrame(document_page::title, [this] { enterTitlePage(); });
    clip.onFrame(document_page::play, [this] { host_.ListenerFun(); });
    clip.onFrame(document_page::game, [this] { enterGameFrame(); });
    clip.onFrame(document_page::end, [this] { enterEndPage(); });
    clip.stage().watch(clip, [this] {
        // A save asked for in the middle of a step falls back on this snapshot, so it is renewed
        // only while input is on and the clip is not busy.
        if (once && atRest()) lastAtRest_ = present();
    });
}

void EpisodeDocument::bindClass(Clip& child, std::string_view className) {
    if (className == GameClip::className) {
        child.attach<GameClip>(child, *this);
    } else if (className == perEpisodeClass) {
        child.onFrame(1, [this, &child] { child.gotoAndStop(episode.room.number); });
    } else {
        throw ArtError(child.path() + " has the unknown class \"" + std::string{className} + "\"");
    }
}

// The pages.

void EpisodeDocument::enterTitlePage() {
    clip.child("play_btn").arm([this] { playNow1(); }, Pointer::Press);
    clip.child("loadbtn").gotoAndStop(canContinue() ? continueEnabled : continueDisabled);
    host_.ListenerFun();
    host_.TimerCallFun();
}

void EpisodeDocument::playNow1() {
    playSound("Button");
    clip.child("play_btn").disarm();
    resetvaribl();
    state.reset_fun();
    // The store is emptied before the jump below, because entering the game frame writes lastFrame
    // into it.
    state.so->clear();
    gametimeStart = true;
    host_.newGameStarted();
    clip.gotoAndStop(document_page::game);
}

void EpisodeDocument::enterGameFrame() {
    state.lastFrame = document_page::game;
    state.so->write("lastFrame", {std::int64_t{document_page::game}});
    // A game that has just been started or loaded is at rest, whatever its room then sets going.
    lastAtRest_ = present();
    // A loaded game may name another room that was on show when it was saved, but play starts
    // again in the episode's own room.
    lastAtRest_.store.subFrame = episode.room.number;
    coomonfunscalls();
    host_.ListenerFun();
}

void EpisodeDocument::coomonfunscalls() {
    if (once) return;
    EnabledFunc();
    once = true;
    BgonFun();
    clip.child("GameClip").gotoAndStop(episode.room.number);
}

void EpisodeDocument::enterEndPage() {
    FinResetFun1();
    // The score has to be read before resetvaribl sets it to 0.
    clip.child("total_txt").setText(std::to_string(score));
    resetvaribl();
    state.reset_fun();
    EnabledFunc();  // The ending that switched input off has gone with the game frame.
    host_.ListenerFun();
    clip.child("again_btn").on(Pointer::Press, "playNow", [this] { playNow(); });
}

void EpisodeDocument::playNow() {
    gametimeStart = false;
    clip.gotoAndStop(document_page::play);
}

void EpisodeDocument::FinResetFun1() {
    gametimeStart = false;
    state.so->clear();
    tInt.cancel();
    gameStatus = true;
    sounds_.stopAll();
}

void EpisodeDocument::resetvaribl() {
    array.clear();
    ans = {};
    score = 0;
    once = false;
    abcdefgh = false;
}

// Sound.

void EpisodeDocument::playSound(std::string_view name) {
    if (!ef_mut) sounds_.play(name);
}

void EpisodeDocument::BgonFun() {
    if (!bg_mut) sounds_.loop("bgSound");
}

// The saved game.

bool EpisodeDocument::canContinue() {
    try {
        return fromRecord(state.so->contents()).store.lastFrame == document_page::game;
    } catch (const DamagedSave& damage) {
        state.so->setAside(damage.what());
        return false;
    }
}

bool EpisodeDocument::atRest() const {
    return clip.inputEnabled && !clip.busy();
}

// Score and countdown are taken fresh even when the rest is older: after a rest at score 500, a
// save at 480 while an item is still flying holds the items from before the flight with score 480.
SavedGame EpisodeDocument::savedGame() const {
    SavedGame game = atRest() ? present() : lastAtRest_;
    game.document.score = score;
    game.document.timeCnt = timeCnt;
    return game;
}

void EpisodeDocument::saveFun() {
    // Without a game, as on the end page, writing would put an empty one into the store.
    if (!once) return;
    for (auto& [key, value] : toRecord(savedGame())) state.so->write(key, std::move(value));
    state.so->flush();
}

void EpisodeDocument::loadFun() {
    // The record is read in full before anything is changed, so a DamagedSave thrown here leaves
    // the present state as it was.
    const SavedGame game = fromRecord(state.so->contents());
    state.reset_fun();
    static_cast<Progress&>(state) = game.store;
    // Only the Belongings part is replaced; members declared in EpisodeDocument itself, such as
    // the mutes, keep their values.
    static_cast<Belongings&>(*this) = game.document;
    anothermov.reset();
    once = false;
}

void EpisodeDocument::GoFun() {
    clip.gotoAndStop(state.lastFrame);
}

}  // namespace tarsel
