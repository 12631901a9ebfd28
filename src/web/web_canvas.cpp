/*
 * Flattens a drawing into one array of numbers, the same count for each command, and hands it to
 * the page in one call. Pictures and texts are told to the page ahead of that call, so that the
 * array can name them by number. The page's answer says whether the drawing is on show; until it
 * is, drawing the same thing again sends it again.
 */
#include "web/web_canvas.h"

#include <algorithm>
#include <array>
#include <vector>

#include "web/page_calls.h"

namespace tarsel {
namespace {

// With channels of 0 to 255, red 1, green 2 and blue 3 give 65536 + 512 + 3 = 66051.
int packed(Colour colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

int alignOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Middle ? 1 : 2;
}

}  // namespace

void WebCanvas::draw(const Drawing& drawing) {
    // A new picture may have the address of a forgotten one, so an equal drawing can still show
    // something else; hence the mark counts too.
    if (onShow_ && !wantedGone_ && drawing == wanted_) return;
    wanted_ = drawing;
    wantedGone_ = false;
    send();
}

void WebCanvas::refresh() {
    if (!wantedGone_) send();
}

void WebCanvas::forget(const std::vector<std::string>& pictureFiles) {
    const auto gone = [&pictureFiles](const Picture& picture) {
        return std::find(pictureFiles.begin(), pictureFiles.end(), picture.file) != pictureFiles.end();
    };
    std::erase_if(pictures_, [&gone](const auto& entry) { return gone(*entry.first); });
    // Once the mark is set, the short circuit keeps this from following pointers to pictures that
    // may have been destroyed since.
    wantedGone_ =
        wantedGone_ || std::any_of(wanted_.begin(), wanted_.end(), [&gone](const DrawCommand& command) {
            const auto* picture = std::get_if<const Picture*>(&command.what);
            return picture && gone(**picture);
        });
}

void WebCanvas::send() {
    std::vector<double> commands;
    commands.reserve(wanted_.size() * page::commandFields);
    int texts = 0;
    for (const DrawCommand& command : wanted_) {
        double id = 0;
        double kind = 0;
        if (const auto* picture = std::get_if<const Picture*>(&command.what)) {
            id = idOf(**picture);
        } else {
            const Text& text = std::get<Text>(command.what);
            tarsel_text(texts, text.words.c_str(), text.style.size, packed(text.style.colour),
                        alignOf(text.style.align), text.style.bold, text.style.italic);
            // Texts count from 0 in each send, apart from the pictures' lasting numbers, so an id
            // means something only together with its kind.
            id = texts++;
            kind = 1;
        }
        const Matrix& m = command.toStage;
        const Glow glow = command.glow.value_or(Glow{.alpha = 0});
        // clang-format off
        const std::array<double, page::commandFields> fields{
            kind, id, m.a, m.b, m.c, m.d, m.e, m.f, command.alpha,
            command.mask.x, command.mask.y, command.mask.w, command.mask.h,
            command.glow ? 1.0 : 0.0, static_cast<double>(packed(glow.colour)), glow.alpha, glow.blur, glow.strength};
        // clang-format on
        commands.insert(commands.end(), fields.begin(), fields.end());
    }
    onShow_ = tarsel_draw(commands.data(), static_cast<int>(wanted_.size())) != 0;
    shownOnce_ = shownOnce_ || onShow_;
}

int WebCanvas::idOf(const Picture& picture) {
    const auto [known, added] = pictures_.try_emplace(&picture, nextId_);
    if (added) ++nextId_;
    if (added) {
        tarsel_picture(known->second, picture.file.c_str(), static_cast<double>(picture.offset),
                       static_cast<double>(picture.size), picture.box.x, picture.box.y, picture.box.w,
                       picture.box.h, picture.opaque ? 1 : 0);
    }
    return known->second;
}

}  // namespace tarsel
