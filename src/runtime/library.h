#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene.h"

namespace tarsel {

/// One piece of a clip's behaviour. `bind` gives the clip its frame scripts; they may capture the kind,
/// which outlives every clip.
template <class T>
concept Kind = requires(const T kind, Scene& scene) {
    kind.bind(scene);
};

/// The code of clips, by the library class that their art names in `data-class`.
class Library {
public:
    /// Adds a row. Kinds that share a frame run in the order given, until one sends the clip away.
    template <Kind... Kinds>
    void add(std::string_view className, Kinds... kinds) {
        Row& row = newRow(className);
        (row.emplace_back([kind = std::move(kinds)](Scene& scene) { kind.bind(scene); }), ...);
    }

    /// Gives a clip the scripts of its class. False if there is no such row.
    bool bind(Clip& clip, std::string_view className, GameClip& game) const;
    std::vector<std::string> classNames() const;

private:
    using Row = std::vector<std::function<void(Scene&)>>;

    Row& newRow(std::string_view className);

    std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace tarsel
