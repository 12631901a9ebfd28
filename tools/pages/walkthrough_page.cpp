/*
 * Plays a route on a console and turns it into an HTML page beside a folder of WebP screenshots.
 * The room is captured right after the new game starts, then the steps are played in order while
 * their markup is gathered and their pictures are saved. The page is written last, so a step that
 * throws leaves pictures but no new page.
 */
#include "walkthrough_page.h"

#include <webp/encode.h>

#include <bit>
#include <fstream>
#include <sstream>

namespace tarsel {
namespace {

using std::filesystem::path;

constexpr double pictureScale = 0.75;
constexpr float pictureQuality = 72;

void write(const path& file, std::string_view bytes) {
    std::ofstream out{file, std::ios::binary};
    // The flush brings out a failed write here, where it can still throw; the destructor would
    // swallow it.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void writeWebp(const Image& image, const path& file) {
    static_assert(std::endian::native == std::endian::little, "a pixel's bytes are read as B, G, R, A");
    std::uint8_t* bytes = nullptr;
    const std::size_t size =
        WebPEncodeBGRA(reinterpret_cast<const std::uint8_t*>(image.at(0, 0)), image.area().w, image.area().h,
                       image.pitch(), pictureQuality, &bytes);
    // The encoder allocates the bytes, so WebPFree must release them, also when a throw below
    // leaves early.
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owner{bytes, WebPFree};
    if (size == 0) throw std::runtime_error("cannot encode " + file.string());
    write(file, {reinterpret_cast<const char*>(bytes), size});
}

void replaceAll(std::string& text, std::string_view old, std::string_view with) {
    // The search resumes after the inserted text. Otherwise "&" would be found again inside
    // "&amp;" and the loop would never end.
    for (std::size_t at = text.find(old); at != text.npos; at = text.find(old, at + with.size())) {
        text.replace(at, old.size(), with);
    }
}

std::string escaped(std::string text) {
    // The ampersand goes first: done second, it would turn the "&lt;" of an escaped "<" into
    // "&amp;lt;".
    replaceAll(text, "&", "&amp;");
    replaceAll(text, "<", "&lt;");
    return text;
}

/// Saves a screenshot, and returns the element that shows it.
std::string picture(playtest::Console& console, const path& folder, const std::string& name,
                    std::string_view description) {
    const Image& image = console.screenshot(pictureScale);
    writeWebp(image, folder / (name + ".webp"));
    std::ostringstream element;
    element << "<img src=\"" << folder.filename().string() << '/' << name << ".webp\" width=\""
            << image.area().w << "\" height=\"" << image.area().h << "\" loading=\"lazy\" alt=\""
            << description << "\">";
    return element.str();
}

}  // namespace

void writeWalkthroughPage(playtest::Console& console, const playtest::Route& route, std::string pattern,
                          const path& page) {
    if (!route.episode) throw std::runtime_error("the route's file is not named after an episode");
    const std::string episode = std::to_string(route.episode->number);
    // For "out/episode1.html" the folder is "out/episode1", and the page refers to
    // "episode1/room.webp", relative to itself.
    const path folder = path{page}.replace_extension();
    remove_all(folder);
    create_directories(folder);

    console.run("new " + episode);
    replaceAll(pattern, "{episode}", episode);
    replaceAll(pattern, "{room}", picture(console, folder, "room", "The room as you find it"));

    std::ostringstream steps;
    int count = 0;
    for (const playtest::Step& step : route.steps) {
        const std::string number = std::to_string(++count);
        steps << "<details><summary>Step " << number << "</summary><figure>\n<figcaption>"
              << escaped(step.caption.text) << "</figcaption>\n";
        step.play(console,
                  [&] { steps << picture(console, folder, "step" + number, "The screen in this step"); });
        steps << "</figure></details>\n";
    }
    // Filled in last, so that a caption which happens to contain "{room}" stays as written.
    replaceAll(pattern, "{steps}", steps.str());
    write(page, pattern);
}

}  // namespace tarsel
