#pragma once

#include <set>
#include <string>

#include "timeline/baked_art.h"

namespace tarsel {

/// The baked art, with its timelines in the page's memory and its pictures left to the page, which fetches
/// each file of pictures once, checks its length, and decodes a picture from its slice.
///
/// The timelines come in one bundle for each folder of the art. The page brings the shell's before the game
/// starts and a room's when its episode is chosen; one that is needed before it has come is fetched at once.
class PageArt : public BakedArt {
public:
    explicit PageArt(std::filesystem::path folder) : BakedArt(std::move(folder)) {}

    const Symbol& symbol(std::string_view name) override;
    /// Reads a symbol's timeline now, if it has one, so that its first showing does not wait for it. Its
    /// folder's timelines must have come.
    void readAhead(std::string_view name);

protected:
    bool complete(const std::filesystem::path&, std::uintmax_t) const override { return true; }

private:
    std::set<std::string, std::less<>> asked_;  ///< The folders whose timelines are known to be in place.
};

}  // namespace tarsel
