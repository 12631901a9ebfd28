#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "playtest/fakes.h"
#include "runtime/game_clip.h"
#include "shell/app.h"

namespace tarsel::playtest {

/// Hears what a window would show, and when. The benchmarks draw each frame with it.
class Display {
public:
    virtual ~Display() = default;
    /// Just before a tap's press, or a drag's release, reaches the stage.
    virtual void touching(Point point) = 0;
    /// After that tap or release, when a window draws the new picture.
    virtual void touched() = 0;
    /// Before and after each step of the clock, which moves a display's frame at most while one watches.
    virtual void ticking() = 0;
    virtual void ticked() = 0;
};

struct Options {
    std::uint64_t seed = 1;
    std::optional<double> randomValue;  ///< What every draw returns, in place of the seeded ones.
    LocalStores* stores = nullptr;      ///< Without these, saves are kept in `Player::memory`.
    /// Hears each touch as a command by coordinates, after a `wait` for the time since the one before, so
    /// that what was played by paths can be played again by a finger that sees no clips.
    std::ostream* touches = nullptr;
    Settings settings;
    ServiceMaker services = houseServices;
};

/// The whole app on a virtual clock and a fake device, with a finger to touch it. It starts on the intro.
class Player {
public:
    Player(ArtLibrary& art, std::vector<Episode> episodes, Options options = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    SilentSounds sounds;
    MemoryStores memory;
    FakeNetwork network;
    FakeLifecycle lifecycle;
    FakeBrowser browser;
    FakeTrace trace;
    Display* display = nullptr;

    App& app() const { return *app_; }
    Clip& root() const { return app_->stage().root(); }
    /// Throws PlayError unless an episode is hosted.
    EpisodeDocument& document() const;
    /// Throws PlayError unless an episode is on its game frame.
    GameClip& game() const;
    bool hosts(Room episode) const;

    // None of these lets time pass, but for the drag's one tick.
    void tap(Point point);
    void drag(Point from, Point to);
    void send(DeviceEvent event);
    /// Drops the app as a crash would, with no last save, and launches it again on the same stores.
    void restart();
    /// Makes every draw return a value; without one, they are as the options say again. The file of
    /// touches says so too, so that a game played from it draws as this one does.
    void fixDraws(std::optional<double> value);

    void wait(Time time);
    /// Runs the clock until input is on and nothing is pending. Throws PlayError if that takes a minute.
    void settle();
    bool inputOn() const;
    /// False from a deactivation until the next activation or touch.
    bool inFront() const { return inFront_; }

private:
    double draw();
    void advanceTo(Time time);
    void logTouch(std::string_view command, std::initializer_list<Point> points);
    void press(Point point);
    void release(Point point);

    ArtLibrary& art_;
    std::vector<Episode> episodes_;
    Options options_;
    std::mt19937_64 generator_;
    std::optional<double> fixedDraw_;
    bool inFront_ = true;
    std::size_t linksSeen_ = 0;
    Time lastTouch_{};
    std::unique_ptr<App> app_;
};

}  // namespace tarsel::playtest
