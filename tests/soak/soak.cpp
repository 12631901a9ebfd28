/*
 * Plays weighted random actions on a game and stops with a fault when its state, its save or its
 * way to the end page is not as expected. act() draws an action, check() looks at the game
 * afterwards, and the actions that leave, crash or copy a game compare records through
 * difference(). The seed drives both the monkey and the game's draws, so a seed and an action
 * number lead back to the same fault. Commands pass through remember(), which keeps the latest
 * ones for the report.
 */
#include "soak.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "episodes/all/episodes.h"
#include "runtime/counted_kinds.h"
#include "scratch_folder.h"

namespace tarsel {
namespace {

constexpr std::size_t recentCount = 60;
constexpr int longestWaitMs = 60'000;

std::string storeName(Room episode) {
    return "TARSELBY" + std::to_string(episode.number);
}

/// What the store of an episode holds on disk now, read as the next launch would read it.
Record onDisk(const std::filesystem::path& folder, Room episode) {
    std::ostringstream errors;
    // Opens the folder with a store object of its own, so a value that the running game holds but
    // has not written shows up as missing or old.
    Record contents = FileStores{folder, errors}.open(storeName(episode))->contents();
    if (!errors.str().empty()) throw playtest::PlayError("reading the save: " + errors.str());
    return contents;
}

/// What a game has won, and a continued one must have again. The rest of a save says where the player was
/// looking and what was in hand, and a continued game starts afresh on the room view.
bool isWon(std::string_view key) {
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> won{
            "array",        "score",         "timeCnt",   "gameStatus",  "HitProcessArr",  "CompleteArr",
            "ICompleteArr", "objectTakeArr", "LadderArr", "LadderCount", "LevelSelectArr", "cframe"};
        for (const CountedKind& kind : countedKinds) {
            won.insert(std::string{kind.name} + "Count");
            // Parts are numbered from 1: a kind named X with two parts adds XCount, X1Num and
            // X2Num.
            for (int part = 1; part <= kind.parts; ++part)
                won.insert(std::string{kind.name} + std::to_string(part) + "Num");
        }
        return won;
    }();
    return keys.contains(key);
}

/// The keys in which two records differ, of those that `compared` admits; empty if none.
std::string difference(const Record& found, const Record& wanted, bool (*compared)(std::string_view)) {
    std::set<std::string> keys;
    const auto compare = [&](const Record& one, const Record& other) {
        for (const auto& [key, value] : one) {
            const auto match = other.find(key);
            if (compared(key) && (match == other.end() || match->second != value)) keys.insert(key);
        }
    };
    // One pass misses the keys that its first record lacks: with found {a} and wanted {a, b}, only
    // the second pass reports b.
    compare(found, wanted);
    compare(wanted, found);
    std::string list;
    for (const std::string& key : keys) list += " " + key;
    return list;
}

bool anyKey(std::string_view) {
    return true;
}

}  // namespace

// Members are built in the order of their declaration, which has to put the folder and the error
// stream before files_, files_ before game_ and game_ before monkey_.
Soak::Soak(std::uint64_t seed, std::filesystem::path dataFolder)
    : seed_(seed),
      dataFolder_(std::move(dataFolder)),
      files_(dataFolder_, fileErrors_),
      game_(allEpisodes(), {.seed = seed, .stores = &files_}),
      monkey_(game_, seed) {
    for (int number = 1; number <= Room::last; ++number) {
        routes_.push_back(playtest::Route::read(routeFile(Room{number})));
    }
    // The hook captures this, so a Soak must stay where it was built.
    game_.console.beforeCommand = [this](std::string_view command) { remember(command); };
}

void Soak::run(long count) {
    while (actions_ < count) {
        // Counted before acting, so the number is that of the action under way when something
        // fails.
        ++actions_;
        remember("# action " + std::to_string(actions_));
        try {
            act();
            check();
        } catch (const SoakFault&) {
            // Passed on unchanged, so that the handler below does not report the fault a second
            // time.
            throw;
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }
}

void Soak::remember(std::string_view command) {
    recent_.emplace_back(command);
    if (recent_.size() > recentCount) recent_.pop_front();
}

void Soak::run(const std::string& line) {
    game_.run(line);
}

// Gives the episode on stage, else the last one seen, else a drawn one that is kept so that later
// calls agree.
Room Soak::episode() {
    if (const EpisodeDocument* document = game_.app().episode()) return document->episode.room;
    if (lastEpisode_ == 0) lastEpisode_ = 1 + monkey_.below(Room::last);
    return Room{lastEpisode_};
}

// The actions.

void Soak::act() {
    struct Row {
        std::string_view name;
        int weight;
        void (*take)(Soak&);
    };
    // The weights add up to 1000, so a weight of 6 means about six actions in a thousand.
    static constexpr auto rows = std::to_array<Row>({
        {"touch", 900, [](Soak& soak) { soak.touch(); }},
        {"key", 12, [](Soak& soak) { soak.save("key"); }},
        {"deactivate", 12, [](Soak& soak) { soak.save("deactivate"); }},
        {"activate", 8, [](Soak& soak) { soak.event("activate"); }},
        {"network down", 4, [](Soak& soak) { soak.event("network down"); }},
        {"network up", 6, [](Soak& soak) { soak.event("network up"); }},
        {"wait", 8,
         [](Soak& soak) { soak.run("wait " + std::to_string(soak.monkey_.below(longestWaitMs))); }},
        {"home and continue", 10, [](Soak& soak) { soak.goHomeAndContinue(); }},
        {"another episode", 8, [](Soak& soak) { soak.enterAnyEpisode(); }},
        {"crash", 6, [](Soak& soak) { soak.crash(); }},
        {"route to the end", 8, [](Soak& soak) { soak.finishByRoute(); }},
        {"save continued elsewhere", 18, [](Soak& soak) { soak.continueTheSaveElsewhere(); }},
    });
    static constexpr int total = std::accumulate(rows.begin(), rows.end(), 0,
                                                 [](int sum, const Row& row) { return sum + row.weight; });

    // The loop walks down the table taking off weights: a lot of 915 leaves 15 after touch and 3
    // after key, which is below 12, so deactivate is taken. A lot below the total cannot run past
    // the last row.
    int lot = monkey_.below(total);
    const Row* row = rows.data();
    while (lot >= row->weight) lot -= (row++)->weight;
    ++tally_[std::string{row->name}];
    row->take(*this);
}

void Soak::touch() {
    // Without a network, the pop-up that holds play may come up at any moment, in the middle of the errand
    // by which the monkey goes back into its episode.
    if (game_.app().page() == "main" && game_.network.up) {
        monkey_.act();
    } else {
        monkey_.wander();
    }
}

void Soak::event(std::string_view name) {
    run(std::string{name} + (monkey_.oneIn(2) ? " &" : ""));
}

void Soak::save(std::string_view event) {
    run(std::string{event} + " &");
    checkSaveWritten();
}

void Soak::goHomeAndContinue() {
    // The pop-up of a lost connection would be in the way of the taps that follow.
    run("network up; room");
    if (game_.app().page() != "main") return enterAnyEpisode();
    const Room room = episode();
    run("tap hm_btn");
    // Taken while the confirmation holds play, so the score and the countdown stand still between
    // this reading and the save.
    const Record leaving = game_.app().savedGame();
    run("tap hmeyes_Btn");
    if (const auto keys = difference(onDisk(dataFolder_, room), leaving, anyKey); !keys.empty()) {
        fail("leaving for home saved other values of" + keys);
    }
    run("continue " + std::to_string(room.number) + " &");
    if (const auto keys = difference(game_.app().savedGame(), leaving, isWon); !keys.empty()) {
        fail("continuing after home brought back other values of" + keys);
    }
}

void Soak::enterAnyEpisode() {
    const Room room{1 + monkey_.below(Room::last)};
    const bool saved = !onDisk(dataFolder_, room).empty();
    run("network up");
    // An episode with a save is continued about three times in four; one without a save is always
    // started anew.
    run((saved && !monkey_.oneIn(4) ? "continue " : "new ") + std::to_string(room.number));
}

void Soak::crash() {
    const Room room = episode();
    // Read from disk and before the restart, because a crash loses what the game had not written.
    const Record saved = onDisk(dataFolder_, room);
    run("restart");
    if (saved.empty() || monkey_.oneIn(3)) return;
    run("network up");
    run("continue " + std::to_string(room.number) + " &");
    if (const auto keys = difference(game_.app().savedGame(), saved, isWon); !keys.empty()) {
        fail("continuing after a crash brought back other values of" + keys);
    }
}

void Soak::finishByRoute() {
    const Room room = episode();
    run("network up");
    try {
        // The route is played whole from whatever state the game is in, so it has to work over
        // progress already made.
        routes_.at(room.number - 1).play(game_.console, routes_[room.number - 1].steps.size());
        run("expect page finalpages");
    } catch (const playtest::PlayError& error) {
        fail("episode " + std::to_string(room.number) + " cannot be finished from here: " + error.what());
    }
    ++tally_["episode " + std::to_string(room.number) + " finished"];
    // What was tapped on the end page before may lie over it.
    if (room.number < Room::last && monkey_.oneIn(2)) run("room; tap nxtset");
}

void Soak::continueTheSaveElsewhere() {
    // Without a game in play there is no save to continue, so the action becomes a plain touch.
    if (game_.app().savedGame().empty()) return touch();
    const Room room = episode();
    save("key");
    const Record saved = onDisk(dataFolder_, room);

    const ScratchFolder copy;
    // A copy, so that playing on there leaves the run's own saves as they are.
    std::filesystem::copy(dataFolder_, copy.path(), std::filesystem::copy_options::recursive);
    std::ostringstream errors;
    FileStores stores{copy.path(), errors};
    // The action number varies the draws from one copy to the next, and a replay still gets the
    // same ones.
    Game other{allEpisodes(), {.seed = seed_ + static_cast<std::uint64_t>(actions_), .stores = &stores}};
    const std::string number = std::to_string(room.number);
    try {
        other.run("continue " + number + " &");
        if (const auto keys = difference(other.app().savedGame(), saved, isWon); !keys.empty()) {
            fail("another app continued the save with other values of" + keys);
        }
        routes_.at(room.number - 1).play(other.console, routes_[room.number - 1].steps.size());
        other.run("expect page finalpages");
    } catch (const playtest::PlayError& error) {
        fail("episode " + number + " cannot be finished from its save: " + error.what());
    }
    if (!errors.str().empty()) fail("the copied data folder: " + errors.str());
    ++tally_["save continued and finished"];
}

// The checks.

void Soak::check() {
    // What the fake device remembers would grow with the run, and hide any growth of the game's own.
    game_.sounds.played.clear();
    game_.trace.lines.clear();
    if (game_.lifecycle.hasQuit) {
        ++tally_["quit and launched again"];
        run("restart");
    }
    // Noted while an episode is on stage, for episode() to use once it has gone.
    if (const EpisodeDocument* document = game_.app().episode()) lastEpisode_ = document->episode.room.number;
    // Input may be off while something plays or the game is in the background; with neither the
    // case, a player would be stuck.
    if (game_.inFront() && !game_.root().busy() && !game_.inputOn()) {
        fail("input is off with the game at rest, on the page " + std::string{game_.app().page()});
    }
    if (!fileErrors_.str().empty()) fail("the data folder: " + fileErrors_.str());
}

void Soak::checkSaveWritten() {
    const Record expected = game_.app().savedGame();
    // An empty record means that no game is in play, so there is nothing to compare.
    if (expected.empty()) return;
    if (const auto keys = difference(onDisk(dataFolder_, episode()), expected, anyKey); !keys.empty()) {
        fail("the save on disk differs from the game in" + keys);
    }
}

}  // namespace tarsel
