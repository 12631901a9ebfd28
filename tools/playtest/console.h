#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "host/canvas/image_canvas.h"
#include "playtest/player.h"

namespace tarsel::playtest {

/// Runs lines of commands, as `docs/routes.md` describes them, on a player.
class Console {
public:
    explicit Console(Player& consolePlayer) : player(consolePlayer) {}

    Player& player;
    /// Hears of each plain command, without its guards, just before it runs.
    std::function<void(std::string_view)> beforeCommand;

    /// Returns the JSON that the line's last command answers, if any. Throws at the first that fails.
    std::string run(std::string_view line);
    /// Answers each line of `in` on `out`, and says whether all went well.
    bool serve(std::istream& in, std::ostream& out);

    /// What a player sees now, at `scale` pixels to the stage unit. It lasts until the next call.
    const Image& screenshot(double scale);
    /// Forgets the pictures of those files, which the art is letting go of.
    void forget(const std::vector<std::string>& pictureFiles) {
        if (canvas_) canvas_->forget(pictureFiles);
    }

private:
    std::string runGuarded(std::string_view keyword, std::string_view rest);
    std::string runCommand(std::string_view command);

    std::unique_ptr<ImageCanvas> canvas_;
};

}  // namespace tarsel::playtest
