/*
 * Drives the app on a clock that moves only when told to. Taps and drags are written to the
 * touches stream, if there is one, before they reach the stage. Time goes through advanceTo, which
 * takes display-sized steps while a display watches, and settle uses it to jump from one due
 * moment to the next. A restart replaces the app but keeps the stores, the generator and a fixed
 * draw.
 */
#include "playtest/player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "playtest/words.h"

namespace tarsel::playtest {
namespace {

constexpr Time longestStep = std::chrono::minutes{1};
/// A thirtieth of a second, rounded up so that every per-frame tick falls due within it.
constexpr Time oneTick{33'334};
/// A sixtieth of a second: how far the clock moves between two frames that a display is shown.
constexpr Time displayFrame{16'667};

/// The innermost clip in which all that is pending lies, or the first of several.
const Clip& busiest(const Clip& clip) {
    const auto child = std::ranges::find_if(clip.children(), &Clip::busy);
    return child == clip.children().end() ? clip : busiest(**child);
}

}  // namespace

// The generator reads options_, not the parameter, which has been moved from by then, so options_
// must stay declared before generator_.
Player::Player(ArtLibrary& art, std::vector<Episode> episodes, Options options)
    : art_(art), episodes_(std::move(episodes)), options_(std::move(options)), generator_(options_.seed) {
    restart();
}

void Player::restart() {
    sounds.stopAll();
    lifecycle = {};
    // linksSeen_ is left alone, since the browser keeps its links as well: from zero, the next
    // release would seem to have opened them.
    inFront_ = true;
    const Device device{sounds, options_.stores ? *options_.stores : memory, network, lifecycle, browser,
                        trace};
    lastTouch_ = {};
    app_ = std::make_unique<App>(
        device, art_, [this] { return draw(); }, options_.settings, episodes_, options_.services);
    app_->handle(DeviceEvent::Launch);
}

double Player::draw() {
    if (fixedDraw_) return *fixedDraw_;
    if (options_.randomValue) return *options_.randomValue;
    // By hand, because the standard distributions differ between libraries.
    constexpr int bits = std::numeric_limits<double>::digits;
    // With 53 bits, the 64-bit word is shifted right by 11 and scaled by 2 to the power -53, so
    // results run from 0 to just under 1 without rounding.
    return std::ldexp(static_cast<double>(generator_() >> (std::mt19937_64::word_size - bits)), -bits);
}

EpisodeDocument& Player::document() const {
    if (!app_->episode()) throw PlayError("no episode is open");
    return *app_->episode();
}

GameClip& Player::game() const {
    const Clip* clip = document().clip.find("GameClip");
    if (!clip) throw PlayError("no game is in play");
    return *clip->attached<GameClip>();
}

bool Player::hosts(Room episode) const {
    return app_->episode() && app_->episode()->episode.room == episode;
}

// The finger. As in the window, a touch brings the app to the front, and opening a link sends it back.

void Player::press(Point point) {
    if (!inFront_) send(DeviceEvent::Activate);
    app_->stage().press(point);
}

void Player::release(Point point) {
    app_->stage().release(point);
    // Compares the count before this release with the one after it, so several links opened at
    // once send a single Deactivate.
    if (std::exchange(linksSeen_, browser.opened.size()) < browser.opened.size())
        send(DeviceEvent::Deactivate);
}

void Player::logTouch(std::string_view command, std::initializer_list<Point> points) {
    if (!options_.touches) return;
    const Time now = app_->stage().now();
    std::ostringstream line;
    // Built apart from the touches stream, so that the number formats set here do not stick to it.
    // A wait of 33'334 microseconds is written as 33.334.
    line << std::fixed << std::setprecision(3) << "wait "
         << std::chrono::duration<double, std::milli>(now - lastTouch_).count() << " &\n"
         << std::defaultfloat << std::setprecision(6) << command;
    for (const Point point : points) line << ' ' << point.x << ' ' << point.y;
    *options_.touches << line.str() << " &" << std::endl;
    lastTouch_ = now;
}

void Player::fixDraws(std::optional<double> value) {
    if (std::exchange(fixedDraw_, value) == value || !options_.touches) return;
    // Zeroed, and its last byte withheld from to_chars, which writes no terminator, so that data()
    // can be printed as a C string.
    std::array<char, 32> number{};
    if (value) std::to_chars(number.data(), number.data() + number.size() - 1, *value);
    *options_.touches << "random " << (value ? number.data() : "off") << " &" << std::endl;
}

void Player::tap(Point point) {
    logTouch("tap", {point});
    if (display) display->touching(point);
    press(point);
    release(point);
    if (display) display->touched();
}

void Player::drag(Point from, Point to) {
    logTouch("drag", {from, to});
    press(from);
    const Point way = to - from;
    // One move per stage unit along the longer axis, rounded up: from (0, 0) to (30, -15) makes 30
    // moves of (1, -0.5). A drag to its own start makes none.
    const int moves = static_cast<int>(std::ceil(std::max(std::abs(way.x), std::abs(way.y))));
    for (int k = 1; k <= moves; ++k) app_->stage().move(from + Point{way.x * k / moves, way.y * k / moves});
    wait(oneTick);
    if (display) display->touching(to);
    release(to);
    if (display) display->touched();
}

void Player::send(DeviceEvent event) {
    if (event == DeviceEvent::Activate) inFront_ = true;
    if (event == DeviceEvent::Deactivate) inFront_ = false;
    app_->handle(event);
}

// The clock.

void Player::wait(Time time) {
    advanceTo(app_->stage().now() + time);
}

void Player::advanceTo(Time time) {
    Stage& stage = app_->stage();
    if (!display) return stage.advanceTo(time);
    do {  // Once at least, for what is due now.
        display->ticking();
        // From 0, a wait of 50'000 takes steps that end at 16'667, 33'334 and 50'000, the last cut
        // short to land on time.
        stage.advanceTo(std::min(time, stage.now() + displayFrame));
        display->ticked();
    } while (stage.now() < time);
}

bool Player::inputOn() const {
    return root().child("Ads").inputEnabled && (!app_->episode() || app_->episode()->clip.inputEnabled);
}

void Player::settle() {
    Stage& stage = app_->stage();
    const Time limit = stage.now() + longestStep;
    while (root().busy() || !inputOn()) {
        const auto due = stage.nextDue();
        // The limit is fixed before the loop. When nothing is due, or only past the limit, the
        // failure is reported at once, without running the clock on.
        if (due && *due <= limit) {
            advanceTo(*due);
        } else if (root().busy()) {
            throw PlayError("the game does not come to rest: " + busiest(root()).path() + " is still busy");
        } else {
            throw PlayError("input stays off");
        }
    }
}

}  // namespace tarsel::playtest
