/*
 * Cuts attribute text into trimmed pieces and converts numbers from and to text. Blank text gives
 * an empty string or list, but toNumber rejects it with BadValue.
 */
#include "bake/words.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarsel::bake {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string{text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1)};
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find_first_of(separators, from), text.size());
        // Blank pieces are dropped, so "a;; b;" split at ";" gives "a" and "b".
        if (auto piece = trimmed(text.substr(from, to - from)); !piece.empty())
            pieces.push_back(std::move(piece));
        from = to + 1;
    }
    return pieces;
}

bool isNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "3px" fails the test for the
    // terminator. "inf" and "nan" do parse, and isfinite refuses them.
    return !text.empty() && *end == '\0' && std::isfinite(number);
}

double toNumber(const std::string& text) {
    if (!isNumber(text)) throw BadValue("\"" + text + "\" is not a number");
    return std::strtod(text.c_str(), nullptr);
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    const std::string all{text};
    // Separators may be missing where a sign starts the next number: "10-5" gives 10 and -5.
    for (const char* at = all.c_str(); *(at += std::strspn(at, " ,\t\n")) != '\0';) {
        char* end = nullptr;
        numbers.push_back(std::strtod(at, &end));
        if (end == at) throw BadValue("\"" + all + "\" is not a list of numbers");
        at = end;
    }
    return numbers;
}

std::string toText(double number) {
    std::array<char, 32> text{};
    // Adding 0.0 turns a negative zero into a plain one, so -0.0000001 is written "0", not "-0".
    std::snprintf(text.data(), text.size(), "%.10g", std::round(number * 1e6) / 1e6 + 0.0);
    return text.data();
}

}  // namespace tarsel::bake
