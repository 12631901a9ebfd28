/*
 * Decides by its scheme whether a link may be opened, and turns file paths into links that pass
 * that test.
 */
#include "host/links.h"

#include <algorithm>
#include <cctype>

namespace tarsel {

bool mayOpen(std::string_view link) {
    const auto colon = link.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(link.substr(0, colon));
    // Schemes ignore case, so HTTPS: counts as https:.
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return (scheme == "https" || scheme == "http" || scheme == "file") &&
           std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
}

std::string fileLink(const std::filesystem::path& file) {
    constexpr std::string_view harmless = "/-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string link = "file://";
    // An absolute path brings its own leading slash, which leaves the host part of the link empty.
    for (const unsigned char byte : absolute(file).string()) {
        if (std::isalnum(byte) || harmless.find(static_cast<char>(byte)) != std::string_view::npos) {
            link += static_cast<char>(byte);
        } else {
            // Each other byte becomes a percent sign and two hex digits: a space is 32, so 32 / 16
            // = 2 and 32 % 16 = 0 give %20.
            link += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return link;
}

}  // namespace tarsel
