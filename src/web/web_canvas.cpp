#include "web/web_canvas.h"

#include <array>
#include <vector>

#include "web/page_calls.h"

namespace tarsel {
namespace {

int packed(Colour colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

int alignOf(Align align) {
    return align == Align::Start ? 0 : align == Align::Middle ? 1 : 2;
}

}  // namespace

void WebCanvas::draw(const Drawing& drawing) {
    if (onShow_ && drawing == wanted_) return;
    wanted_ = drawing;
    send();
}

void WebCanvas::refresh() {
    send();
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
    const auto [known, added] = pictures_.try_emplace(&picture, static_cast<int>(pictures_.size()));
    if (added) {
        tarsel_picture(known->second, picture.file.c_str(), static_cast<double>(picture.offset),
                       static_cast<double>(picture.size), picture.box.x, picture.box.y, picture.box.w,
                       picture.box.h, picture.opaque ? 1 : 0);
    }
    return known->second;
}

}  // namespace tarsel
