/*
 * Bakes small SVG documents written out in the tests, reads them back through the game's own
 * reader, and checks the result at two levels. One is the stored form: symbols, placements, and
 * the WebP bytes cut out of the pictures file. The other is what a canvas shows when it draws a
 * picture at the scale of the bake. Expected levels are worked out from each gradient's formula,
 * not taken from stored images. The last test feeds in markup that must be refused and looks at
 * the message.
 */
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/compiler.h"
#include "host/canvas/image_canvas.h"
#include "host/files/assets.h"
#include "scratch_folder.h"
#include "timeline/baked_art.h"

namespace tarsel {
namespace {

const std::string materials = TARSEL_SOURCE "/art/parts/materials.svg";

/// Bakes one file as the build does, and reads it back as the game does.
const Symbol& bakeAndRead(const ScratchFolder& folder, BakedArt& art, std::string_view markup) {
    const auto source = folder.write("clip.svg", markup);
    const bake::Baked baked = bake::compile(bake::readDocument(source, materials));
    // Both streams are temporaries, closed at the end of their statements, so the two files are
    // fully written before the art reads them.
    std::ofstream(folder.path() / "clip.pictures", std::ios::binary) << baked.images;
    std::ofstream(folder.path() / "clip.json") << baked.timeline.dump();
    return art.symbol("clip");
}

// The offset and size pick this picture's bytes out of the file, which may hold others too. A
// banded picture comes back as its WebP files end to end.
std::string storedBytes(const Picture& picture) {
    std::ifstream file(picture.file, std::ios::binary);
    std::string bytes(picture.size, '\0');
    file.seekg(static_cast<std::streamoff>(picture.offset));
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

/// The width and height of a picture as it is stored: of its first band, and of all its bands.
std::pair<int, int> storedSize(const Picture& picture) {
    const std::string bytes = storedBytes(picture);
    int width = 0;
    int height = 0;
    // WebPGetInfo reads the header at the start of the bytes, so the height is that of the first
    // band: 64 for the pictures of 1080 rows below.
    WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height);
    return {width, height};
}

TEST(Bake, RepetitionTweensAndTextFieldsBecomeTheClipsThatTheGameReads) {
    const ScratchFolder folder;
    BakedArt art{folder.path()};
    const Symbol& dial = bakeAndRead(folder, art, R"svg(<svg xmlns="http://www.w3.org/2000/svg"
    data-class="Dial" data-frames="10" data-labels="b1:1 b2:3 b3:3">
  <g data-repeat="k: 1..3" data-clip="c{k}" data-frames="10" transform="translate({100*k} 50)">
    <rect data-tap="" width="60" height="60"/>
  </g>
  <g data-on="2-5" data-tween="2-5 x 0 30"><circle r="10" fill="#a03020"/></g>
  <text data-text="score" x="5" y="30" font-size="20">0</text>
</svg>)svg");

    EXPECT_EQ(dial.className, "Dial");
    EXPECT_EQ(dial.frameCount, 10);
    ASSERT_EQ(dial.labels.size(), 3u);
    EXPECT_EQ(dial.labels[2].name, "b3");
    EXPECT_EQ(dial.labels[2].frame, 3);

    // Three wheels from the repeat, then the circle, then the text: children keep the order of the
    // markup, and the indexes below rely on it.
    ASSERT_EQ(dial.children.size(), 5u);
    for (int k = 1; k <= 3; ++k) {
        const Placement& wheel = dial.children[k - 1];
        EXPECT_EQ(wheel.name, "c" + std::to_string(k));
        EXPECT_EQ(wheel.poseAt(1).position, (Point{100.0 * k, 50}));
        EXPECT_EQ(wheel.symbol->frameCount, 10);
        ASSERT_EQ(wheel.symbol->children.size(), 1u);
        EXPECT_TRUE(wheel.symbol->children[0].symbol->shape) << "an invisible tap area";
        EXPECT_FALSE(wheel.symbol->children[0].symbol->picture);
    }

    const Placement& spot = dial.children[3];
    EXPECT_FALSE(spot.holds(1));
    EXPECT_TRUE(spot.holds(5));
    // The tween goes from 0 to 30 over frames 2 to 5, which is three steps of 10, so frame 4 is
    // two steps in, at 20.
    EXPECT_EQ(spot.poseAt(2).position.x, 0);
    EXPECT_EQ(spot.poseAt(4).position.x, 20);
    EXPECT_EQ(spot.poseAt(9).position.x, 30) << "the last value holds after the range";
    EXPECT_TRUE(spot.symbol->picture);

    const Placement& score = dial.children[4];
    EXPECT_EQ(score.name, "score");
    ASSERT_TRUE(score.symbol->text);
    EXPECT_EQ(score.symbol->text->words, "0");
}

TEST(Bake, ALargePictureIsBakedInBandsThatMeetInPlace) {
    // A backdrop is baked in bands of rows, each a picture of its own. Shown at the baked size, every row
    // must be where it was drawn: a fall from black at the top to white at the bottom.
    const ScratchFolder folder;
    BakedArt art{folder.path()};
    const Symbol& wall = bakeAndRead(folder, art, R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <defs><linearGradient id="fall" x2="0" y2="1"><stop offset="0" stop-color="#000"/>
    <stop offset="1" stop-color="#fff"/></linearGradient></defs>
  <rect width="960" height="540" fill="url(#fall)"/>
  <path d="M0 0v540M2 0v540M4 0v540M6 0v540M8 0v540" stroke="#f00" stroke-width="0.5"/>
</svg>)svg");
    ASSERT_EQ(wall.children.size(), 1u);
    const Picture& picture = *wall.children[0].symbol->picture;
    EXPECT_GT(picture.size, 0u);
    // The stage is 960 units wide and baked at two pixels a unit, hence 1920.
    EXPECT_EQ(storedSize(picture), std::pair(1920, 64)) << "the hairlines keep it from being stored smaller";

    ImageCanvas canvas(Assets::find().fonts());
    // At the scale of the bake, one stored row falls on one row of the image, so a misplaced band
    // is not blurred by resizing.
    canvas.setScale(2);
    canvas.draw({{&picture}});
    const Image& image = canvas.image();
    ASSERT_EQ(image.area(), (Area{0, 0, 1920, 1080}));
    std::vector<int> wrong;
    for (int y = 0; y < 1080; y += 3) {
        // The fall is grey, with equal channels, so the low byte is enough. Column 960 is far from
        // the red lines at the left edge.
        const int level = static_cast<int>(*image.at(960, y) & 0xff);
        // Adding half the divisor rounds to nearest: row 540 gives (137700 + 540) / 1080 = 128. A
        // band shifted by its own 64 rows would be about 15 levels off, well beyond the 6 allowed
        // for lossy storage.
        if (std::abs(level - (y * 255 + 540) / 1080) > 6) wrong.push_back(y);
    }
    // The message is put together only when the check fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " rows out of place, the first " << wrong.front();
}

/// The alpha of a picture as it is stored, its bands decoded one after another, a row of bytes at a time.
std::vector<std::vector<int>> storedAlpha(const Picture& picture) {
    const std::string bytes = storedBytes(picture);
    std::vector<std::vector<int>> rows;
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        const auto* band = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
        // A WebP file is a RIFF container: bytes 4 to 7 give, lowest byte first, the length of
        // what follows the first 8 bytes. Bytes 32, 1, 0, 0 mean 32 + 256 = 288, so the band takes
        // 296. The top byte is widened first, because shifting it as an int could reach the sign
        // bit.
        const std::size_t size = 8 + (band[4] | band[5] << 8 | band[6] << 16 | std::size_t{band[7]} << 24);
        int width = 0;
        int height = 0;
        std::uint8_t* pixels = WebPDecodeRGBA(band, size, &width, &height);
        if (!pixels) throw std::runtime_error("a band does not decode");
        for (int y = 0; y < height; ++y) {
            std::vector<int>& row = rows.emplace_back(width);
            // Alpha is the last of the four bytes of a pixel: in a band 1920 wide, x 2 of row 1 is
            // at (1920 + 2) * 4 + 3 = 7691.
            for (int x = 0; x < width; ++x) row[x] = pixels[(y * width + x) * 4 + 3];
        }
        // The decoder allocated these pixels, so its own function must free them, once for each
        // band.
        WebPFree(pixels);
        at += size;
    }
    return rows;
}

TEST(Bake, APictureKeepsItsAlphaExactlyInEveryBand) {
    // A veil that thickens from the top down, over the whole stage: baked in bands, each with its alpha,
    // every row must come back with one level across, each level as drawn.
    const ScratchFolder folder;
    BakedArt art{folder.path()};
    const Symbol& veil = bakeAndRead(folder, art, R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <defs><linearGradient id="thicken" x2="0" y2="1"><stop offset="0" stop-color="#358" stop-opacity="0"/>
    <stop offset="1" stop-color="#358"/></linearGradient></defs>
  <rect width="960" height="540" fill="url(#thicken)"/>
  <path d="M0 0v540M2 0v540M4 0v540M6 0v540M8 0v540" stroke="#358" stroke-opacity="0.5" stroke-width="0.5"/>
</svg>)svg");
    ASSERT_EQ(veil.children.size(), 1u);
    const Picture& picture = *veil.children[0].symbol->picture;
    ASSERT_FALSE(picture.opaque);
    ASSERT_EQ(storedSize(picture), std::pair(1920, 64));

    const std::vector<std::vector<int>> alpha = storedAlpha(picture);
    // With bands of 64 rows, 1080 rows are 16 full bands and one of 56, so this also shows that
    // the walk reached the short last band.
    ASSERT_EQ(alpha.size(), 1080u);
    std::vector<int> wrong;
    for (int y = 0; y < 1080; ++y) {
        const std::vector<int>& row = alpha[y];
        // The hairlines end at 8.25 units, which is pixel 16.5, so from column 20 on there is only
        // the veil and each row must be one level.
        const bool even =
            std::all_of(row.begin() + 20, row.end(), [&](int level) { return level == row[20]; });
        // Only 1 level of rounding is allowed here, against 6 for colour above: row 270 must be
        // within 1 of (68850 + 540) / 1080 = 64.
        if (!even || std::abs(row[20] - (y * 255 + 540) / 1080) > 1) wrong.push_back(y);
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " rows not as drawn, the first " << wrong.front();
}

TEST(Bake, ASoftPictureIsStoredSmallerAndShowsAsItWasDrawn) {
    // A glow that fades from its centre: enlarged again from a smaller picture, it must still fade evenly.
    const ScratchFolder folder;
    BakedArt art{folder.path()};
    const Symbol& glow = bakeAndRead(folder, art, R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <defs><radialGradient id="fade"><stop offset="0" stop-color="#fff"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
  <circle cx="480" cy="270" r="200" fill="url(#fade)"/>
</svg>)svg");
    ASSERT_EQ(glow.children.size(), 1u);
    const Picture& picture = *glow.children[0].symbol->picture;
    const auto [width, height] = storedSize(picture);
    // The box is in stage units, two baked pixels each. The circle is 400 units across, 800 pixels
    // as baked, so it must be stored at about 400 or less.
    EXPECT_LE(width, picture.box.w) << "at no more than half the baked size";
    EXPECT_LE(height, picture.box.h);

    ImageCanvas canvas(Assets::find().fonts());
    canvas.setScale(2);
    canvas.draw({{&picture}});
    int worst = 0;
    // The samples cover the square around the circle, whose centre is at pixel (960, 540) and
    // whose radius is 400 pixels.
    for (int y = 140; y < 940; y += 7) {
        for (int x = 560; x < 1360; x += 7) {
            // The half pixels measure from the middle of each pixel. At 200 pixels from the centre
            // the reach is 0.5, so level 128 is expected over black; in the corners the clamp
            // turns a negative reach into 0.
            const double reach = std::clamp(1 - std::hypot(x + 0.5 - 960, y + 0.5 - 540) / 400, 0.0, 1.0);
            const int level = static_cast<int>(*canvas.image().at(x, y) & 0xff);
            worst = std::max(worst, std::abs(level - static_cast<int>(std::lround(255 * reach))));
        }
    }
    EXPECT_LE(worst, 6) << "levels of 255 from the fade as drawn";
}

TEST(Bake, BadMarkupIsRefusedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g data-clip="a" data-frames="x"/>)", "clip.svg:2: \"x\" is not a number"},
        {R"(<g data-clip="a" data-on="b9"/>)", "clip.svg:2: there is no label b9"},
        {R"(<use href="#nothing"/>)", "clip.svg:2: there is no #nothing"},
        {R"(<g data-clip="a" )", "clip.svg:3:"},
        {R"(<rect data-repeat="k: 1..3" width="{k+}" height="2"/>)", "clip.svg:2:"},
    };
    for (const auto& [markup, message] : cases) {
        const ScratchFolder folder;
        const auto source = folder.write(
            "clip.svg", std::string{"<svg xmlns=\"http://www.w3.org/2000/svg\">\n"} + markup + "\n</svg>\n");
        try {
            // Reading and compiling are in one try, as either may be the step that refuses the
            // markup.
            bake::compile(bake::readDocument(source, materials));
            ADD_FAILURE() << markup << " was baked";
        } catch (const std::exception& fault) {
            const std::string said = fault.what();
            // A search, not a comparison, so the message may have a folder before the file name
            // and more words after.
            EXPECT_NE(said.find(message), std::string::npos) << markup << " said: " << said;
        }
    }
}

}  // namespace
}  // namespace tarsel
