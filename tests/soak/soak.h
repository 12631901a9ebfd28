#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/files/file_stores.h"
#include "playtest/route.h"
#include "support/game.h"
#include "support/monkey.h"

namespace tarsel {

/// A promise that the game broke, and the action at which it did.
struct SoakFault : std::runtime_error {
    SoakFault(long actionCount, const std::string& what) : std::runtime_error(what), action(actionCount) {}
    long action;
};

/// Long random play over all eight episodes, through the shell's pages and saving to a data folder, as in the
/// window. Taps and drags, mostly on what listens, are mixed with keys, deactivations, network changes, trips
/// home, crashes and whole routes. After each action it checks that:
///
/// - input is on whenever the game is at rest: in front, with nothing under way that will end;
/// - the data folder has reported no failure, and a save just written holds what the game would save;
/// - a game continued after a trip home or a crash has all that its save had won;
///
/// and now and then, that the episode in play can still be finished: in the game itself, by its route, and
/// from its save, which a second app continues and plays to the end. A seed and a count replay a run.
class Soak {
public:
    Soak(std::uint64_t seed, std::filesystem::path dataFolder);

    /// Plays actions until there have been `count`. Throws SoakFault at the first broken promise.
    void run(long count);

    /// The commands of the last few actions, oldest first.
    const std::deque<std::string>& lastCommands() const { return recent_; }
    /// How often each kind of action was taken, and each check made.
    const std::map<std::string, long>& tally() const { return tally_; }

private:
    void act();
    /// The episode in play, or the one played last, or else one at random.
    Room episode();

    void touch();
    /// Sends a platform event, at times in the middle of what the last action set going.
    void event(std::string_view name);
    void save(std::string_view event);
    void goHomeAndContinue();
    void enterAnyEpisode();
    void crash();
    void finishByRoute();
    void continueTheSaveElsewhere();

    void check();
    void checkSaveWritten();
    void fail(const std::string& what) const { throw SoakFault(actions_, what); }
    void run(const std::string& line);
    void remember(std::string_view command);

    std::uint64_t seed_;
    std::filesystem::path dataFolder_;
    std::ostringstream fileErrors_;
    FileStores files_;
    Game game_;
    Monkey monkey_;
    std::vector<playtest::Route> routes_;  ///< Episode 1's first.
    int lastEpisode_ = 0;
    long actions_ = 0;
    std::deque<std::string> recent_;
    std::map<std::string, long> tally_;
};

}  // namespace tarsel
