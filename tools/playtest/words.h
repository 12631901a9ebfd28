#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarsel::playtest {

/// A command that cannot be understood or carried out.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view trimmed(std::string_view text);
/// The line up to its first `#`, trimmed.
std::string_view withoutComment(std::string_view line);
std::string inQuotes(std::string_view text);
/// Nothing unless the whole word is a finite number.
std::optional<double> toNumber(std::string_view word);

/// Reads a text word by word; a parenthesis is a word of its own. `what` names the word that is wanted, for
/// the PlayError that is thrown when it is missing or wrong.
class Words {
public:
    explicit Words(std::string_view text) : rest_(trimmed(text)) {}

    bool empty() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }
    /// The next word, left unread; empty at the end.
    std::string_view peek() const;
    /// Reads the next word if it is this one.
    bool accept(std::string_view word);
    std::string_view word(std::string_view what);
    /// Reads up to the next space, as a file's name may hold parentheses.
    std::string file();
    double number(std::string_view what, double least, double most);
    int whole(std::string_view what, int least, int most);
    /// The number of a flag, an item or the like.
    template <class Number>
    Number numbered(std::string_view what) {
        return Number{whole(what, 1, Number::last)};
    }
    /// Throws if there are words left.
    void end() const;

private:
    std::string_view take(std::size_t length);

    std::string_view rest_;
};

}  // namespace tarsel::playtest
