/*
 * Converts the page's raw storage replies into `Answer` values.
 */
#include "web/page_calls.h"

#include <cstdlib>
#include <memory>

namespace tarsel::page {

Answer answer(char* raw) {
    // Ownership is taken before the first return, so every path frees the string, after its text
    // is copied.
    const std::unique_ptr<char, decltype(&std::free)> owned(raw, &std::free);
    if (!raw || !*raw) return {.ok = false, .text = std::nullopt, .why = "no answer"};
    switch (raw[0]) {
        case '+': return {.ok = true, .text = std::string(raw + 1), .why = {}};
        case '-': return {.ok = true, .text = std::nullopt, .why = {}};
        default: return {.ok = false, .text = std::nullopt, .why = raw + 1};
    }
}

}  // namespace tarsel::page
