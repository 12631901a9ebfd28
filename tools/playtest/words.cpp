/*
 * Reads a command's text word by word and turns the words into checked values, with a PlayError
 * for what does not fit. `rest_` holds the unread text and is kept trimmed, by the constructor and
 * by `take`, so an empty `rest_` means that no word is left. The words handed out are views into
 * the caller's text, which must outlive them.
 */
#include "playtest/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tarsel::playtest {
namespace {

constexpr std::string_view spaces = " \t\r\n";

}  // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string_view withoutComment(std::string_view line) {
    return trimmed(line.substr(0, line.find('#')));
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string{text} + '"';
}

std::optional<double> toNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character that does not fit, so `12px` is refused by `end`;
    // it also reads `inf` and `nan`, which `isfinite` refuses.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string_view Words::peek() const {
    // A parenthesis in front is found at 0, and the 1 makes it a word: `(a b)` gives `(`, then
    // `a`.
    return rest_.substr(0, std::max<std::size_t>(rest_.find_first_of(" \t()"), 1));
}

std::string_view Words::take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    // Steps by the length taken, as the one asked for may be npos, at which `substr` would throw.
    rest_ = trimmed(rest_.substr(taken.size()));
    return taken;
}

bool Words::accept(std::string_view word) {
    if (peek() != word) return false;
    take(word.size());
    return true;
}

std::string_view Words::word(std::string_view what) {
    if (empty()) throw PlayError(std::string{what} + " is missing");
    return take(peek().size());
}

std::string Words::file() {
    if (empty()) throw PlayError("the file is missing");
    return std::string{take(rest_.find_first_of(spaces))};
}

double Words::number(std::string_view what, double least, double most) {
    const std::string_view text = word(what);
    const auto value = toNumber(text);
    if (value && *value >= least && *value <= most) return *value;
    std::ostringstream why;
    why << what << " must be a number from " << least << " to " << most << ", not " << inQuotes(text);
    throw PlayError(why.str());
}

int Words::whole(std::string_view what, int least, int most) {
    const double value = number(what, least, most);
    if (value != std::floor(value)) throw PlayError(std::string{what} + " must be a whole number");
    // `number` has checked the range, so the cast cannot overflow; `3.0` passes as 3.
    return static_cast<int>(value);
}

void Words::end() const {
    if (!empty()) throw PlayError(inQuotes(rest_) + " is not expected here");
}

}  // namespace tarsel::playtest
