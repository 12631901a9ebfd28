/*
 * Reads the bytes of one picture from its file, splits them into bands and decodes one band at a
 * time into premultiplied pixels. The constructor walks the RIFF headers and checks that the bands
 * fill the bytes exactly and share one width, so that decoding can rely on the table it builds.
 * Decoding changes no member, so several threads can decode bands of one object. The Picture must
 * outlive it, as its file name is used in errors.
 */
#include "host/canvas/webp.h"

#include <webp/decode.h>

#include <bit>
#include <fstream>

#include "timeline/symbol.h"

namespace tarsel {
namespace {

/// A WebP file begins with "RIFF", its size after these eight bytes, and "WEBP".
constexpr std::size_t headerBytes = 8;

std::size_t littleEndian(const std::uint8_t* bytes) {
    // The top byte is widened first, since shifting 128 or more by 24 would overflow an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::size_t{bytes[3]} << 24;
}

}  // namespace

Webp::Webp(const Picture& picture) : picture_(&picture), bytes_(picture.size) {
    std::ifstream file(picture.file, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(picture.offset));
    file.read(reinterpret_cast<char*>(bytes_.data()), std::ssize(bytes_));
    if (!file) throw ArtError(picture.file + ": missing or cut short");

    for (std::size_t at = 0; at < bytes_.size();) {
        const auto damaged = [&picture] { return ArtError(picture.file + ": a picture is damaged"); };
        if (bytes_.size() - at < headerBytes) throw damaged();
        // RIFF pads odd sizes to even: a stored 5 takes 8 + 6 = 14 bytes.
        const std::size_t size = headerBytes + (littleEndian(&bytes_[at + 4]) + 1) / 2 * 2;
        int width = 0;
        int rows = 0;
        if (size > bytes_.size() - at || !WebPGetInfo(&bytes_[at], size, &width, &rows)) throw damaged();
        if (!bands_.empty() && width != width_) throw damaged();
        width_ = width;
        // Bands of 100 and 40 rows get the tops 0 and 100.
        bands_.push_back({at, size, bands_.empty() ? 0 : bottom(bands_.size() - 1), rows});
        at += size;
    }
    if (bands_.empty()) throw ArtError(picture.file + ": a picture is damaged");
}

Image Webp::decode(std::size_t band, Image into) const {
    const auto& [offset, size, top, rows] = bands_[band];
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) throw ArtError(picture_->file + ": a picture is damaged");
    const Area area{0, 0, width_, rows};
    Image image = into.area() == area ? std::move(into) : Image(area);
    config.options.use_threads = 0;  // Pictures and bands are decoded side by side already.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    // The decoder writes straight into the image, which keeps ownership of the memory.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.at(0, 0)), image.pitch(), image.bytes()};
    if (WebPDecode(&bytes_[offset], size, &config) != VP8_STATUS_OK) {
        throw ArtError(picture_->file + ": a picture is damaged");
    }
    return image;
}

}  // namespace tarsel
