#include "host/canvas/webp.h"

#include <webp/decode.h>

#include <bit>
#include <fstream>
#include <vector>

#include "timeline/symbol.h"

namespace tarsel {

Original decode(const Picture& picture) {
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
    Image image({0, 0, config.input.width, config.input.height});
    config.options.use_threads = 1;  // Filtering runs beside the parsing, on a core of its own.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.at(0, 0)), image.pitch(), image.bytes()};
    if (WebPDecode(bytes.data(), bytes.size(), &config) != VP8_STATUS_OK) {
        throw ArtError(picture.file + ": a picture is damaged");
    }
    return {std::move(image), picture.box, picture.opaque};
}

}  // namespace tarsel
