/*
 * Carries out the console's commands: a table maps each name to a function that reads its
 * arguments from the call's words and then acts on the player or looks at it. Handlers that look
 * put JSON in the call's answer, and the console settles the game after a handler returns unless
 * the command ended in `&`. Handlers finish reading their words before they act, so a mistyped
 * command throws without half of it having happened.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/canvas/png.h"
#include "playtest/conditions.h"
#include "playtest/navigation.h"
#include "playtest/reach.h"
#include "playtest/route.h"
#include "runtime/record_json.h"

namespace tarsel::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int mostTaps = 1000;
constexpr double longestDrag = 2000;
constexpr double defaultWaitMs = 1000;
// One day, 86,400,000 ms.
constexpr double longestWaitMs = 24 * 60 * 60 * 1000;
constexpr double smallestScale = 0.1;
constexpr double largestScale = 4;

// Only peeks, so the word is still there for whichever form of the command, point or path, goes on
// to read it.
bool startsWithNumber(const Words& words) {
    return toNumber(words.peek()).has_value();
}

Point readPoint(Words& words) {
    return {words.number("X", 0, stageRect.w), words.number("Y", 0, stageRect.h)};
}

/// A drag may end off the stage.
Point readFarPoint(Words& words, std::string_view x, std::string_view y) {
    // Both signs are allowed because this also reads the DX and DY of a drag that starts from a
    // path.
    return {words.number(x, -longestDrag, longestDrag), words.number(y, -longestDrag, longestDrag)};
}

// An optional last word such as "x3" gives 3, and without one the count is 1. "x0" is accepted and
// makes no taps.
int readTimes(Words& words) {
    if (!words.peek().starts_with('x')) return 1;
    return Words{words.word("the count").substr(1)}.whole("the count", 0, mostTaps);
}

// For commands whose number is their final argument: the check for leftover words comes before the
// caller gets the number, and so before it can act.
template <class Number>
Number readLast(Words& words, std::string_view what) {
    const auto number = words.numbered<Number>(what);
    words.end();
    return number;
}

// Each figure is rounded by itself, halves away from zero, so 10.5 becomes 11 and the list reads
// x, y, width, height.
Json boxOf(const Clip& clip) {
    const Rect box = clip.box();
    return {std::lround(box.x), std::lround(box.y), std::lround(box.w), std::lround(box.h)};
}

// Touching.

template <Start how>
void start(Call& call) {
    startEpisode(call.player, readLast<Room>(call.words, "the episode"), how);
}

void tap(Call& call) {
    const auto point = startsWithNumber(call.words) ? std::optional{readPoint(call.words)} : std::nullopt;
    // Left empty when a point was given, and then never looked up.
    const std::string_view path = point ? "" : call.words.word("the point or path");
    const int times = readTimes(call.words);
    call.words.end();
    for (int k = 0; k < times; ++k) {
        // Settles between taps but not before the first; the console settles after the last. With
        // `&` the taps follow each other with no settling here.
        if (k > 0 && call.settles) call.player.settle();
        // The path is looked up afresh for each tap, because the tap before may have moved its
        // clip or taken it away.
        call.player.tap(point ? *point : target(call.player.root(), path).point);
    }
}

void drag(Call& call) {
    if (startsWithNumber(call.words)) {
        const Point from = readPoint(call.words);
        const Point to = readFarPoint(call.words, "X", "Y");
        call.words.end();
        return call.player.drag(from, to);
    }
    const std::string_view path = call.words.word("the point or path");
    const Point way = readFarPoint(call.words, "DX", "DY");
    call.words.end();
    const Point from = target(call.player.root(), path).point;
    // The second pair is an offset here, not a place: from a target at 100, 50, "30 -10" ends the
    // drag at 130, 40.
    call.player.drag(from, from + way);
}

void select(Call& call) {
    tapItem(call.player, readLast<Item>(call.words, "the item"));
}

void open(Call& call) {
    const auto item = readLast<Item>(call.words, "the item");
    tapItem(call.player, item);
    // Unlike `select`, this demands a result: a tap that leaves the window shut, or open on
    // another item, is an error.
    if (!call.player.game().window.shows(item)) {
        throw PlayError("the window did not open on item " + std::to_string(item.number));
    }
}

void close(Call& call) {
    call.words.end();
    if (!call.player.game().window.isOpen()) throw PlayError("the item window is not open");
    call.player.tap(target(call.player.root(), "GameClip.Close_btn").point);
}

void back(Call& call) {
    call.words.end();
    tapBack(call.player);
}

void room(Call& call) {
    call.words.end();
    goToRoomView(call.player);
}

void route(Call& call) {
    const Route route = Route::read(call.words.file());
    const int steps = static_cast<int>(route.steps.size());
    // Without a number the whole route is played. The range starts at 1, so a step number is
    // counted as people count them.
    const int last = call.words.empty() ? steps : call.words.whole("the step", 1, steps);
    call.words.end();
    route.play(call.console, last);
}

// Looking.

void shot(Call& call) {
    const std::string file = call.words.file();
    const double scale = call.words.empty() ? 1 : call.words.number("the scale", smallestScale, largestScale);
    call.words.end();
    writePng(call.console.screenshot(scale), file);
}

void where(Call& call) {
    const std::string_view path = call.words.word("the path");
    call.words.end();
    const Clip* clip = findClip(call.player.root(), path);
    if (!clip) throw PlayError("there is no clip " + std::string{path});
    call.answer =
        Json{
            {"path", clip->path()}, {"box", boxOf(*clip)}, {"frame", clip->frame()}, {"label", clip->label()}}
            .dump();
}

void listTargets(Call& call) {
    call.words.end();
    Json list = Json::array();
    for (const Target& found : targets(call.player.root())) {
        list.push_back({{"path", found.clip->path()}, {"box", boxOf(*found.clip)}});
    }
    call.answer = list.dump();
}

void pictures(Call& call) {
    call.words.end();
    Json list = Json::array();
    for (const DrawCommand& command : call.player.app().stage().drawing()) {
        // Other kinds of draw command are passed over. The list keeps the drawing's order, and a
        // picture drawn twice is listed twice.
        if (const auto* picture = std::get_if<const Picture*>(&command.what))
            list.push_back({{"file", (*picture)->file}, {"offset", (*picture)->offset}});
    }
    call.answer = list.dump();
}

void state(Call& call) {
    call.words.end();
    Record record = call.player.app().savedGame();
    // Neither the page nor whether input is on is taken from the saved game, so both are asked of
    // the running player and added to the answer.
    record["page"] = {std::string{call.player.app().page()}};
    record["input"] = {call.player.inputOn()};
    call.answer = toJson(record);
}

void expect(Call& call) {
    // The words are asked for again to build the message, so this relies on rest() leaving them in
    // place. A malformed condition throws its own error from holds().
    if (!holds(call.player, call.words.rest()))
        throw PlayError(inQuotes(call.words.rest()) + " does not hold");
}

// The device.

void wait(Call& call) {
    const std::chrono::duration<double, std::milli> time{
        call.words.empty() ? defaultWaitMs : call.words.number("the time", 0, longestWaitMs)};
    call.words.end();
    call.player.wait(std::chrono::round<Time>(time));
}

// The event is a template argument because a Command is a plain function pointer and can carry no
// data: each event gets a function of its own.
template <DeviceEvent event>
void send(Call& call) {
    call.words.end();
    call.player.send(event);
}

void network(Call& call) {
    const std::string_view way = call.words.rest();
    if (way != "up" && way != "down") throw PlayError("the network goes \"up\" or \"down\"");
    // The state changes before the event goes out, so whatever handles the event finds the new
    // state.
    call.player.network.up = way == "up";
    call.player.send(DeviceEvent::NetworkChange);
}

void random(Call& call) {
    std::optional<double> value;
    if (!call.words.accept("off")) value = call.words.number("the value", 0, 1);
    // The range above includes 1, so it is refused here, leaving 0 up to but not including 1.
    // After "off" the value is empty, which does not equal 1, and the empty value is what fixDraws
    // receives.
    if (value == 1) throw PlayError("the value must be less than 1");
    call.words.end();
    call.player.fixDraws(value);
}

void restart(Call& call) {
    call.words.end();
    call.player.restart();
}

struct Row {
    std::string_view name;
    Command command;
};

// Searched from the top for an exact match, so a second row with the same name would never be
// reached.
constexpr auto commands = std::to_array<Row>({
    {"new", start<Start::NewGame>},
    {"continue", start<Start::Continue>},
    {"tap", tap},
    {"drag", drag},
    {"select", select},
    {"open", open},
    {"close", close},
    {"back", back},
    {"room", room},
    {"route", route},
    {"shot", shot},
    {"where", where},
    {"targets", listTargets},
    {"pictures", pictures},
    {"state", state},
    {"expect", expect},
    {"wait", wait},
    {"key", send<DeviceEvent::Key>},
    {"deactivate", send<DeviceEvent::Deactivate>},
    {"activate", send<DeviceEvent::Activate>},
    {"network", network},
    {"random", random},
    {"restart", restart},
});

}  // namespace

Command commandNamed(std::string_view name) {
    const auto row = std::ranges::find(commands, name, &Row::name);
    if (row == commands.end()) throw PlayError("unknown command " + inQuotes(name));
    return row->command;
}

}  // namespace tarsel::playtest
