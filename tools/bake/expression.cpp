/*
 * Works out the {...} parts of a text. substitute() finds them and evaluate() answers each, either
 * with a variable's own text or with a number from Parser. The parser builds no tree: its members
 * call each other from the loosest operator to the tightest, compute while they read, and share
 * the position at_. Truth is 1 or 0, and bad input throws BadValue.
 */
#include "bake/expression.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "bake/words.h"

namespace tarsel::bake {
namespace {

/// A fixed scatter of seeds over [0, 1), so that every build draws the same stars.
double scatter(double seed) {
    // Seeds count in thousandths, so 1.0001 and 1.0004 give the same number.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15U;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 31)) * 0xbf58476d1ce4e5b9U;
    // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(bits >> 11) / static_cast<double>(std::uint64_t{1} << 53);
}

double call(const std::string& name, const std::vector<double>& of) {
    // Angles are in degrees: sin(90) is 1.
    constexpr double degree = std::numbers::pi / 180;
    if (of.size() == 1) {
        if (name == "floor") return std::floor(of[0]);
        if (name == "abs") return std::abs(of[0]);
        if (name == "sin") return std::sin(of[0] * degree);
        if (name == "cos") return std::cos(of[0] * degree);
        if (name == "rand") return scatter(of[0]);
    } else if (of.size() == 2) {
        if (name == "min") return std::min(of[0], of[1]);
        if (name == "max") return std::max(of[0], of[1]);
    }
    throw BadValue("there is no function " + name + " of " + std::to_string(of.size()) + " values");
}

/// One rule of the grammar to a member, from the loosest binding down.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : text_(text), variables_(variables) {}

    // The whole text must be used up, so "2 3" fails. Infinity and NaN are refused only as the
    // final result: "1/0" fails, yet "1/0 > 5" is 1.
    double whole() {
        const double value = either();
        skipSpace();
        if (at_ != text_.size() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // The right side is always read, even when the left already decides, because reading is what
    // moves at_ forward. An unknown variable there throws regardless.
    double either() {
        double value = both();
        while (take("||")) value = (both() != 0) | (value != 0);
        return value;
    }

    double both() {
        double value = comparison();
        while (take("&&")) value = (comparison() != 0) & (value != 0);
        return value;
    }

    double comparison() {
        const double left = sum();
        // The two-character operators are tried before < and >, which would otherwise match their
        // first character and leave the = behind. Comparisons do not chain: "1 < 2 < 3" stops
        // before the second < and fails.
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3.
    double sum() {
        for (double value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                // The result takes the sign of the left side: -1 % 4 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("!")) return factor() == 0;
        if (take("(")) {
            const double value = either();
            if (!take(")")) fail();
            return value;
        }
        // Numbers and names are read alike and told apart afterwards; a name followed by a bracket
        // is a function.
        const std::string name = word();
        if (isNumber(name)) return toNumber(name);
        if (take("(")) {
            std::vector<double> arguments{either()};
            while (take(",")) arguments.push_back(either());
            if (!take(")")) fail();
            return call(name, arguments);
        }
        const auto variable = variables_.find(name);
        if (variable == variables_.end()) throw BadValue("there is no variable " + name);
        // Inside a larger expression a variable has to hold a number; only evaluate() passes other
        // text through.
        return toNumber(variable->second);
    }

    std::string word() {
        const std::size_t from = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                      text_[at_] == '.' || text_[at_] == '_'))
            ++at_;
        // Also where an empty expression or a missing operand, as in "2 +", ends up.
        if (at_ == from) fail();
        return std::string{text_.substr(from, at_ - from)};
    }

    // Skips spaces only; a tab or line break makes the expression fail.
    void skipSpace() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    // Moves past the token only if it comes next, but past leading spaces either way, which word()
    // relies on.
    bool take(std::string_view token) {
        skipSpace();
        if (!text_.substr(at_).starts_with(token)) return false;
        at_ += token.size();
        return true;
    }

    [[noreturn]] void fail() const { throw BadValue("cannot work out \"" + std::string{text_} + "\""); }

    std::string_view text_;
    const Variables& variables_;
    std::size_t at_ = 0;
};

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables) {
    // A variable on its own comes back as written, so it may hold a colour or a url() as well as a
    // number.
    if (const auto variable = variables.find(trimmed(expression)); variable != variables.end())
        return variable->second;
    return toText(Parser{expression, variables}.whole());
}

// With k as 2, "r{k+1}" becomes "r3". Inserted text is not searched for further braces, and text
// without any is returned as it is.
std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw BadValue("a { is never closed");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace tarsel::bake
