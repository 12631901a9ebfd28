#pragma once

#include <memory>
#include <string>

#include "support/game.h"

namespace tarsel {

/// The game's art, with bare rooms: what holds play has nothing to do with what is in them.
class BareRooms : public ArtLibrary {
public:
    BareRooms() {
        // The study's fourteen hotspots, each a small box that opens to nothing.
        auto hotspot = std::make_shared<Symbol>(Symbol{.frameCount = 2});
        hotspot->children.push_back(
            {.symbol = std::make_shared<Symbol>(Symbol{.shape = Shape{.box = {0, 0, 60, 60}}}),
             .frames = {{1, 1}}});
        for (int k = 1; k <= 14; ++k) {
            study_.children.push_back({.name = "mv" + std::to_string(k), .symbol = hotspot});
            study_.children.back().poses = {Pose{.position = {100.0 + 60 * k, 300}}};
        }
    }

    const Symbol& symbol(std::string_view name) override {
        if (name == "room1/room") return study_;
        return gameArt().symbol(name);
    }

private:
    Symbol study_;
};

}  // namespace tarsel
