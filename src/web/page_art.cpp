/*
 * Has the page supply a folder's timelines before the first symbol in it is read.
 */
#include "web/page_art.h"

#include <filesystem>

#include "web/page_calls.h"

namespace tarsel {

const Symbol& PageArt::symbol(std::string_view name) {
    // "room1/mv4" gives "room1"; a name without a slash is its own group.
    const std::string_view group = name.substr(0, name.find('/'));
    if (!asked_.contains(group)) {
        tarsel_need_art(std::string(group).c_str());
        asked_.emplace(group);
    }
    return BakedArt::symbol(name);
}

void PageArt::readAhead(std::string_view name) {
    if (std::filesystem::exists(folder() / (std::string{name} + ".json"))) symbol(name);
}

}  // namespace tarsel
