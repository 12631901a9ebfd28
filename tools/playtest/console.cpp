/*
 * Splits a line into commands at its semicolons and runs them in turn, with `if` and `while`
 * guarding the remainder of their line. Guards call back into run(), so they nest, and plain
 * commands all pass through runCommand(), which looks up the handler and settles the game. Errors
 * travel up as exceptions to serve(), which reports them and goes on with the next line.
 */
#include "playtest/console.h"

#include <istream>
#include <ostream>

#include "host/files/assets.h"
#include "playtest/commands.h"
#include "playtest/conditions.h"

namespace tarsel::playtest {
namespace {

constexpr int mostRounds = 1000;

}  // namespace

bool Console::serve(std::istream& in, std::ostream& out) {
    bool allWell = true;
    for (std::string line; std::getline(in, line);) {
        if (withoutComment(line).empty()) continue;
        try {
            const std::string json = run(line);
            // std::endl flushes each reply, so a program that waits for it before sending its next
            // line is not left hanging.
            out << (json.empty() ? "ok" : "ok " + json) << std::endl;
        } catch (const std::exception& error) {
            out << "error: " << error.what() << std::endl;
            allWell = false;
        }
    }
    return allWell;
}

std::string Console::run(std::string_view line) {
    std::string answer;
    for (std::string_view rest = withoutComment(line); !rest.empty();) {
        Words words{rest};
        const std::string_view first = words.word("the command");
        // A guard takes everything after it, later semicolons included: in "tap a; while c: tap b;
        // back", both `tap b` and `back` are repeated.
        if (first == "if" || first == "while") return runGuarded(first, words.rest());
        const std::size_t end = rest.find(';');
        answer = runCommand(trimmed(rest.substr(0, end)));
        rest = end == rest.npos ? "" : trimmed(rest.substr(end + 1));
    }
    return answer;
}

std::string Console::runGuarded(std::string_view keyword, std::string_view rest) {
    // The first colon ends the condition, so the body may hold a guard with a colon of its own.
    const std::size_t colon = rest.find(':');
    if (colon == rest.npos) throw PlayError(inQuotes(keyword) + " needs a colon after its condition");
    const std::string_view condition = rest.substr(0, colon);
    const std::string_view body = rest.substr(colon + 1);
    if (keyword == "if") return holds(player, condition) ? run(body) : "";

    for (int round = 0; holds(player, condition); ++round) {
        // The body may run 1000 times; if the condition holds at the check after that, the loop is
        // given up with an error.
        if (round == mostRounds) {
            throw PlayError(inQuotes(condition) + " still holds after " + std::to_string(round) + " rounds");
        }
        run(body);
    }
    return {};
}

std::string Console::runCommand(std::string_view command) {
    if (beforeCommand) beforeCommand(command);
    const bool settles = !command.ends_with('&');
    // The handler must not see the mark as an argument, though beforeCommand has already heard the
    // command with it.
    if (!settles) command.remove_suffix(1);

    Call call{*this, player, Words{command}, settles};
    commandNamed(call.words.word("the command"))(call);
    if (settles) player.settle();
    return call.answer;
}

const Image& Console::screenshot(double scale) {
    // Made at the first screenshot and then kept, so a console that takes none never looks for the
    // fonts.
    if (!canvas_) canvas_ = std::make_unique<ImageCanvas>(Assets::find().fonts());
    canvas_->setScale(scale);
    canvas_->draw(player.app().stage().drawing());
    return canvas_->image();
}

}  // namespace tarsel::playtest
