#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tarsel::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of a variable or a sum. Throws BadValue.
std::string evaluate(std::string_view expression, const Variables& variables);

/// The text with each `{...}` replaced by its value.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace tarsel::bake
