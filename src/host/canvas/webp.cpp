#include "host/canvas/webp.h"

#include <webp/decode.h>

#include <bit>
#include <fstream>
#include <vector>

#include "timeline/symbol.h"

namespace tarsel {

Original decode(const Picture& picture, std::optional<Area> shown) {
    std::vector<std::uint8_t> bytes(picture.size);
    std::ifstream file(picture.file, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(picture.offset));
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    if (!file) throw ArtError(picture.file + ": missing or cut short");

    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw ArtError(picture.file + ": a picture is damaged");
    }
    Area size{0, 0, config.input.width, config.input.height};
    if (shown && shown->w > 0 && shown->h > 0 && shown->w < size.w && shown->h < size.h) {
        size = {0, 0, shown->w, shown->h};
        config.options.use_scaling = 1;
        config.options.scaled_width = size.w;
        config.options.scaled_height = size.h;
    }
    Image image(size);
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.at(0, 0)), image.pitch(), image.bytes()};
    if (WebPDecode(bytes.data(), bytes.size(), &config) != VP8_STATUS_OK) {
        throw ArtError(picture.file + ": a picture is damaged");
    }
    return {std::move(image), picture.box, picture.opaque};
}

}  // namespace tarsel
