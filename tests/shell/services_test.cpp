/*
 * Runs the game with its advertising, video and rating services switched off, switched on, and
 * failing. The fixture starts a game with the options of a test and looks up clips by path to see
 * what is on the stage. FailingServices supplies services that count requests and report failure
 * one second later through the listener they were given, so the last test can measure how often
 * the game asks again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bare_rooms.h"
#include "playtest/reach.h"

namespace tarsel {
namespace {

/// Answers later, on a clip of its own that never counts as busy, as the house services do.
class Later {
public:
    explicit Later(Stage& stage) : clip_(stage.root().add(nothing_)) { clip_.endless = true; }
    void answer(Action action) { clip_.after(1000ms, std::move(action)); }

private:
    // Declared before clip_, which the constructor makes from it.
    Symbol nothing_;
    Clip& clip_;
};

/// Services that are there, and fail whatever they are asked, a second later as real ones would.
struct FailingServices {
    struct Ads : AdService {
        explicit Ads(Stage& stage) : later(stage) {}
        bool supported() const override { return true; }
        // Failures are reported through this function, so setUp has to come before the first
        // answer falls due; calling an empty std::function throws.
        void setUp(std::string_view, std::function<void(const AdEvent&)> heard) override { listener = heard; }
        void showSmartBanner() override {
            ++bannerRequests;
            fail(false);
        }
        void destroyAd() override {}
        void preloadInterstitialAd(std::string_view) override {
            ++interstitialRequests;
            fail(true);
        }
        // Stays false because no request succeeds, so a call to showPendingInterstitial fails the
        // test.
        bool interstitialReady() const override { return false; }
        void showPendingInterstitial() override { ADD_FAILURE() << "nothing was ready to show"; }
        void fail(bool interstitial) {
            // The answer captures this, so the service has to live until the second is over.
            later.answer([this, interstitial] {
                // Both kinds of request fail with the same event type; the interstitial flag tells
                // the listener which one it was.
                listener(
                    {.type = AdEvent::Type::FailedToReceive, .interstitial = interstitial, .reason = "none"});
            });
        }

        Later later;
        std::function<void(const AdEvent&)> listener;
        int bannerRequests = 0;
        int interstitialRequests = 0;
    };

    struct Video : VideoService {
        explicit Video(Stage& stage) : later(stage) {}
        bool supported() const override { return true; }
        void configure(const VideoOptions&, std::function<void(const VideoEvent&)> heard) override {
            listener = heard;
        }
        void request(std::string_view) override {
            ++requests;
            later.answer([this] { listener({VideoEvent::Type::RequestNotFilled, {}}); });
        }
        void show(const VideoAd&) override { ADD_FAILURE() << "no video was filled"; }

        Later later;
        std::function<void(const VideoEvent&)> listener;
        int requests = 0;
    };

    struct Rating : RatingService {
        explicit Rating(Stage& stage) : later(stage) {}
        bool supported() const override { return true; }
        void create(const RatingPrompt&, std::function<void(RatingEvent)> heard) override {
            listener = heard;
        }
        void reportLaunch() override {
            later.answer([this] { listener(RatingEvent::NetworkUnavailable); });
        }
        void showRatingsPageNow() override { ++pagesAskedFor; }

        Later later;
        std::function<void(RatingEvent)> listener;
        int pagesAskedFor = 0;
    };

    // Null until the maker runs. The Services object owns what they point to, so they are valid as
    // long as that object lives.
    Ads* ads = nullptr;
    Video* video = nullptr;
    Rating* rating = nullptr;

    // The function captures this and sets the three pointers at every call, so this object has to
    // be there whenever a game makes its services.
    ServiceMaker maker() {
        return [this](Stage& stage, const Device&, const Settings&) {
            Services services{std::make_unique<Ads>(stage), std::make_unique<Video>(stage),
                              std::make_unique<Rating>(stage)};
            ads = static_cast<Ads*>(services.ads.get());
            video = static_cast<Video*>(services.video.get());
            rating = static_cast<Rating*>(services.rating.get());
            return services;
        };
    }
};

Settings allServicesOn() {
    Settings settings;
    settings.bta = "house-banner";
    settings.ita = "house-interstitial";
    settings.android_app_id = "house-app";
    settings.android_video_zone = "house-zone";
    settings.storeLink = "https://example.org/rate";
    // Element 0 belongs to episode 1 and gets the address ending in walk1.
    for (int k = 0; k < Room::last; ++k)
        settings.my_VIDEO_ID.at(k) = "https://example.org/walk" + std::to_string(k + 1);
    return settings;
}

// From here on the fixture's name hides the Services type that maker() builds, so FailingServices
// has to stand above it. The game is held by pointer because each test builds it with its own
// options.
class Services : public testing::Test {
protected:
    bool onStage(std::string_view path) const { return playtest::findClip(game->root(), path) != nullptr; }
    // A clip counts as shown if it exists and neither it nor a parent is hidden.
    bool shown(std::string_view path) const {
        Clip* clip = playtest::findClip(game->root(), path);
        for (; clip; clip = clip->parent()) {
            if (!clip->visible) return false;
        }
        // The loop ends with a null clip both above the root and when nothing was found, so a
        // second lookup tells the two apart.
        return playtest::findClip(game->root(), path);
    }

    void start(playtest::Options options = {}) {
        game = std::make_unique<Game>(std::vector<Episode>{}, std::move(options), art);
        try {
            game->run("new 1");
        } catch (const playtest::PlayError&) {
            // An interstitial stands over the episode's title page, and the player closes it.
            game->run("tap interstitial.close_btn; new 1");
        }
    }

    BareRooms art;
    std::unique_ptr<Game> game;
};

TEST_F(Services, SwitchedOffThereIsNoAdvertisingNorARateButtonAndTheWalkthroughOpensAtOnce) {
    playtest::Options options;
    options.settings.my_VIDEO_ID.front() = "file:///walkthrough1.html";
    start(options);
    game->run("wait 3000");
    EXPECT_FALSE(onStage("banner"));
    EXPECT_FALSE(onStage("interstitial"));
    game->run("tap mute_btn");
    EXPECT_FALSE(shown("rateBtn"));
    game->run("tap cls; tap walk_btn; tap vid_Btn");
    EXPECT_EQ(game->browser.opened, std::vector<std::string>{"file:///walkthrough1.html"});
    EXPECT_TRUE(game->holds("not reachable vid_Btn"));
}

TEST_F(Services, SwitchedOnTheyShowTheirScreensAndTheVideoLeadsToTheWalkthrough) {
    start({.settings = allServicesOn()});
    game->run("wait 3000");
    EXPECT_TRUE(onStage("banner"));

    game->run("tap mute_btn");
    ASSERT_TRUE(shown("rateBtn"));
    game->run("tap rateBtn");
    EXPECT_EQ(game->browser.opened.back(), "https://example.org/rate");

    game->run("activate; tap cls; tap walk_btn; tap vid_Btn");
    ASSERT_TRUE(onStage("video"));
    game->run("wait 10000; tap video.close_btn");
    EXPECT_EQ(game->browser.opened.back(), "https://example.org/walk1");
}

TEST_F(Services, FailingTheyAreAskedAgainCalmlyAndPlayGoesOn) {
    FailingServices failing;
    start({.settings = allServicesOn(), .services = failing.maker()});
    // The connection comes back in play, which asks for a banner again.
    game->run("network down; network up");
    // Read after the start and the reconnection, so that the requests those made are left out.
    const int banners = failing.ads->bannerRequests;
    const int interstitials = failing.ads->interstitialRequests;
    const int videos = failing.video->requests;
    game->run("wait 10000");
    // Each answer takes a second, so ten seconds make about ten new requests of each, never a spin.
    for (const int asked :
         {failing.ads->bannerRequests - banners, failing.ads->interstitialRequests - interstitials,
          failing.video->requests - videos}) {
        // A pause of a second after each answer gives a request every two seconds, hence five;
        // asking right on the answer gives ten, and 11 allows one more at the edge of the window.
        EXPECT_GE(asked, 5);
        EXPECT_LE(asked, 11);
    }

    game->run("tap walk_btn; tap vid_Btn");
    EXPECT_EQ(game->browser.opened.back(), "https://example.org/walk1")
        << "no video, so straight to the page";
    game->run("activate");
    const int score = game->document().score;
    game->run("wait 2000");
    // Two seconds at 7 points: the failures neither hold play nor add a timer.
    EXPECT_EQ(game->document().score, score + 14);
}

}  // namespace
}  // namespace tarsel
