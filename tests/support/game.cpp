/*
 * Gives tests a whole app to play, with all episode slots filled, art to draw it with and routes
 * read from the source tree. Both art libraries are function statics, made on first use and shared
 * by the games that follow. A Game is a Player whose console carries out the routes.
 */
#include "support/game.h"

#include "host/files/assets.h"
#include "playtest/reach.h"
#include "playtest/route.h"

namespace tarsel {
namespace {

std::vector<Episode> allEight(const std::vector<Episode>& given) {
    std::vector<Episode> episodes;
    for (int number = 1; number <= Room::last; ++number) {
        episodes.push_back({.room = Room{number}, .clips = std::make_shared<Library>()});
    }
    // Episode numbers start at 1 and indexes at 0; a number outside 1 to Room::last makes at()
    // throw, and of two entries with one number the later wins.
    for (const Episode& episode : given) episodes.at(episode.room.number - 1) = episode;
    return episodes;
}

}  // namespace

BakedArt& gameArt() {
    static BakedArt art{Assets::find().art()};
    return art;
}

ArtLibrary& fixtureArt() {
    class Layered : public ArtLibrary {
    public:
        const Symbol& symbol(std::string_view name) override {
            const std::string file = std::string{name} + ".json";
            return exists(folder_ / file) ? fixtures_.symbol(name) : gameArt().symbol(name);
        }

    private:
        // Must stay ahead of fixtures_, which is built from it, since members are initialized in
        // the order of their declaration.
        const std::filesystem::path folder_ = TARSEL_TEST_ASSETS "/art";
        BakedArt fixtures_{folder_};
    };
    static Layered art;
    return art;
}

std::filesystem::path routeFile(Room episode) {
    return std::filesystem::path{TARSEL_SOURCE} / "walkthroughs" /
           ("episode" + std::to_string(episode.number) + ".route");
}

Game::Game(const std::vector<Episode>& episodes, playtest::Options options, ArtLibrary& art)
    : Player(art, allEight(episodes), std::move(options)) {}

Clip& Game::clip(std::string_view path) const {
    Clip* found = playtest::findClip(root(), path);
    if (!found) throw playtest::PlayError("there is no clip " + std::string{path});
    return *found;
}

void Game::playRoute(Room episode, int lastStep) {
    playtest::Route::read(routeFile(episode)).play(console, lastStep);
}

int Game::pixels(const Area& box, const std::function<bool(int r, int g, int b)>& colour) {
    const Image& image = console.screenshot(1);
    int count = 0;
    for (int y = box.y; y < box.bottom(); ++y) {
        for (int x = box.x; x < box.right(); ++x) {
            // Red is in bits 16 to 23, so 0x336699 reaches the test as 0x33, 0x66, 0x99.
            const Pixel p = *image.at(x, y);
            count += colour(p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff);
        }
    }
    return count;
}

}  // namespace tarsel
