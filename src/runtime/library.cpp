/*
 * Keeps one row of kinds for each class name and, when a clip is bound, attaches a `Scene` to it
 * and runs the row in order.
 */
#include "runtime/library.h"

#include <stdexcept>

namespace tarsel {

Library::Row& Library::newRow(std::string_view className) {
    const auto [row, added] = rows_.try_emplace(std::string{className});
    // A repeated name would silently add its kinds to the first row's.
    if (!added) throw std::logic_error("the class " + row->first + " has two rows");
    return row->second;
}

bool Library::bind(Clip& clip, std::string_view className, GameClip& game) const {
    const auto row = rows_.find(className);
    // The clip is left untouched, without a `Scene`.
    if (row == rows_.end()) return false;
    Scene& scene = clip.attach<Scene>(clip, game);
    for (const auto& bindKind : row->second) bindKind(scene);
    return true;
}

std::vector<std::string> Library::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, row] : rows_) names.push_back(name);
    return names;
}

}  // namespace tarsel
