// Draws one clip to a PNG as the game would, with no scripts running.

#include <CLI/CLI.hpp>
#include <charconv>
#include <deque>
#include <iostream>

#include "host/canvas/image_canvas.h"
#include "host/canvas/png.h"
#include "host/files/assets.h"
#include "tap_areas.h"
#include "timeline/baked_art.h"
#include "timeline/stage.h"

namespace tarsel {
namespace {

constexpr Colour ground{38, 34, 40};

struct Options {
    std::string name;
    std::string output;
    std::vector<std::string> frames;
    bool taps = false;
    double scale = 1;
};

// The whole text must be read as an int to be a frame number: `12` is one, while `12b`, or a
// number too large for an int, is taken as a label.
Frame parseFrame(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? Frame{number} : Frame{text};
}

/// The clip of that name that is nearest below `clip`.
Clip& descendant(Clip& clip, std::string_view name) {
    // Breadth first: a whole level is searched before the next, so a nearer clip wins over a
    // deeper one of the same name.
    for (std::deque<Clip*> queue{&clip}; !queue.empty(); queue.pop_front()) {
        if (Clip* found = queue.front()->find(name)) return *found;
        for (const auto& child : queue.front()->children()) queue.push_back(child.get());
    }
    return clip.child(name);  // Throws, naming the clip and the child.
}

/// Carries out `FRAME` or `child.path=FRAME`.
void sendToFrame(Clip& top, std::string_view order) {
    Clip* clip = &top;
    // `door.knob=open` finds `door`, then `knob` below it, and leaves `open` as the frame. The
    // loop depends on the `=`, so a dot in a plain FRAME, or in a label after the `=`, splits
    // nothing.
    while (order.find('=') != std::string_view::npos) {
        const auto end = order.find_first_of(".=");
        clip = &descendant(*clip, order.substr(0, end));
        order.remove_prefix(end + 1);
    }
    clip->gotoAndStop(parseFrame(order));
}

/// Items and the like lie round their origin, and would be cut off by the stage's corner.
bool drawnAboutOrigin(const Rect& box) {
    constexpr double bleed = 0.2;
    // A box of 100 by 80 at -50, -40 counts: it reaches 50 to the left of its origin and 40 above
    // it, more than the 20 and 16 that `bleed` allows.
    const bool roundCorner = -box.x > box.w * bleed && -box.y > box.h * bleed;
    return box.w < stageRect.w && box.h < stageRect.h && (roundCorner || !stageRect.contains(box.centre()));
}

void view(const Options& options) {
    const Assets assets = Assets::find();
    BakedArt art(assets.art());
    Stage stage(art, [] { return 0.0; });
    stage.dispatch([&] {
        Clip& clip = stage.root().add(options.name, options.name);
        for (const std::string& order : options.frames) sendToFrame(clip, order);
        // Measured after the orders, so that the box is that of the frames asked for. A box
        // centred on 5, 10 puts the origin 5 left of the stage's centre and 10 above it.
        if (drawnAboutOrigin(clip.box())) clip.pose.position = stageRect.centre() - clip.box().centre();
    });

    ImageCanvas canvas(assets.fonts(), ground);
    canvas.setScale(options.scale);
    canvas.draw(stage.drawing());
    // The outlines go on a copy of the canvas's picture, once the clip is drawn, so that nothing
    // covers them.
    Image image(canvas.image().area());
    image.copy(image.area(), canvas.image(), 0, 0);
    if (options.taps) outlineTapAreas(stage.root(), image);
    writePng(image, options.output);
}

}  // namespace
}  // namespace tarsel

int main(int argc, char** argv) {
    // The parser writes straight into these fields; an option that is not given keeps its default.
    tarsel::Options options;
    CLI::App command("Draws a clip to a PNG as the game would, with no scripts running.", "./view");
    command.add_option("name", options.name, "The clip: its path under art/, such as room1/mv2")->required();
    command.add_option("output", options.output, "The PNG file to write")->required();
    command.add_option("frames", options.frames, "FRAME or child.path=FRAME, by number or label, in order");
    command.add_flag("--taps", options.taps, "Outline the invisible tap areas");
    command.add_option("--scale", options.scale, "Pixels to the stage unit")->check(CLI::Range(0.05, 8.0));
    // Returns from `main` by itself on `--help` or bad arguments, so nothing is drawn then.
    CLI11_PARSE(command, argc, argv);

    try {
        tarsel::view(options);
    } catch (const std::exception& error) {
        std::cerr << "view: " << error.what() << '\n';
        return 1;
    }
}
