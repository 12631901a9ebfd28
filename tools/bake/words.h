#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The small pieces of text that the markup is made of.

namespace tarsel::bake {

/// A fault in an attribute. Whoever knows the element turns it into a MarkupError.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A fault in the art, as "file:line: what".
struct MarkupError : std::runtime_error {
    MarkupError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what) {}
};

std::string trimmed(std::string_view text);
/// The non-empty pieces between any of the separators, trimmed.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\n");
bool isNumber(const std::string& text);
double toNumber(const std::string& text);
std::vector<double> toNumbers(std::string_view text);
/// As short as it can be written.
std::string toText(double number);

}  // namespace tarsel::bake
