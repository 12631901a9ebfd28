#include "web/page_host.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "episodes/all/episodes.h"

namespace tarsel {
namespace {

/// The most pictures that a press tells the page it may show next: more than the nearest states of a close-up
/// have, and few enough to tell at every press.
constexpr std::size_t mostForeseen = 48;

Settings defaultSettings(const std::string& site) {
    const std::string pages = site + "pages/";
    Settings settings{.moreGamesLink = pages + "about.html", .privacyLink = pages + "privacy.html"};
    int episode = 0;
    for (std::string& link : settings.my_VIDEO_ID)
        link = pages + "episode" + std::to_string(++episode) + ".html";
    return settings;
}

Random randomFrom(double seed) {
    return [engine = std::mt19937(static_cast<std::uint32_t>(seed))]() mutable {
        return static_cast<double>(engine()) / (std::mt19937::max() + 1.0);
    };
}

}  // namespace

PageHost::PageHost(const std::string& site, bool verbose, double seed, std::optional<double> draw)
    : trace_(verbose), art_("/art") {
    // An episode that ends lets go of what the game read of its room's timelines, read again from the page's
    // files if it is played again: the game's memory, which never shrinks, holds one room at a time.
    art_.forgetting = [this](const std::vector<std::string>& pictureFiles) { canvas_.forget(pictureFiles); };
    Random random = draw ? Random([value = *draw] { return value; }) : randomFrom(seed);
    Random drawn = [this, random = std::move(random)] { return fixedDraw_ ? *fixedDraw_ : random(); };
    app_ = std::make_unique<App>(Device{sounds_, stores_, network_, lifecycle_, browser_, trace_}, art_,
                                 std::move(drawn), defaultSettings(site), allEpisodes());
    app_->handle(DeviceEvent::Launch);
    setActive(true);
}

void PageHost::advance(double now) {
    const Time time = std::chrono::duration_cast<Time>(std::chrono::duration<double, std::milli>(now));
    if (start_ < Time{}) start_ = time;
    app_->stage().advanceTo(time - start_);
}

void PageHost::catchUp() {
    // The page's clock, of which the frames' times are too. Before the first turn, the stage stands at 0.
    if (start_ >= Time{}) advance(emscripten_get_now());
}

double PageHost::turn(double now) {
    advance(now);
    show();
    Stage& stage = app_->stage();
    if (stage.tweening()) return 0;
    const auto due = stage.nextDue();
    if (!due) return -1;
    return std::max(0.0, std::chrono::duration<double, std::milli>(*due - stage.now()).count());
}

void PageHost::press(Point point) {
    catchUp();
    setActive(true);
    app_->stage().press(point);
    std::string within;
    for (const std::string_view name : app_->stage().pressedWithin()) {
        within.append(within.empty() ? "" : " ").append(name);
    }
    std::string shows;
    for (const std::string& name : app_->stage().pressedShows()) {
        shows.append(shows.empty() ? "" : " ").append(name);
    }
    std::vector<int> pictures;
    for (const Picture* picture : app_->stage().pressedMayShow(mostForeseen)) {
        pictures.push_back(canvas_.idOf(*picture));
    }
    tarsel_pressed(within.c_str(), shows.c_str(), pictures.data(), static_cast<int>(pictures.size()));
}

void PageHost::move(Point point) {
    catchUp();
    app_->stage().move(point);
}

void PageHost::release(Point point) {
    catchUp();
    app_->stage().release(point);
}

void PageHost::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    catchUp();
    trace_.write(active ? "activated" : "deactivated");
    if (!active) tarsel_keep_awake(0);
    app_->handle(active ? DeviceEvent::Activate : DeviceEvent::Deactivate);
}

void PageHost::show() {
    if (const int room = app_->loadingEpisode(); room != 0 && room != roomAsked_) tarsel_room_chosen(room);
    roomAsked_ = app_->loadingEpisode();
    if (const std::string_view page = app_->page(); page != pageTold_) {
        pageTold_ = page;
        tarsel_page(pageTold_.c_str());
    }
    canvas_.draw(app_->stage().drawing());
    tarsel_hand(app_->stage().handCursor());
    if (canvas_.shown() && !std::exchange(firstPictureTold_, true)) {
        tarsel_log(0, "the first picture is up");
    }
}

}  // namespace tarsel
