/*
 * Draws small generated pictures and text into an ImageCanvas and checks the pixels that come out.
 * The fixture bakes each picture as lossless WebP into a scratch folder, and a test passes
 * pointers to them in lists of draw commands. Some tests compare a canvas that has been through
 * many drawings with a new one that is given the last drawing alone. Others delete a picture's
 * file once it has been drawn, so that a later drawing succeeds only from what the canvas has
 * kept.
 */
#include "host/canvas/image_canvas.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <deque>
#include <functional>
#include <random>

#include "host/files/assets.h"
#include "scratch_folder.h"
#include "timeline/symbol.h"

namespace tarsel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr Pixel black = 0xff000000;
constexpr Pixel white = 0xffffffff;
constexpr Pixel red = 0xffff0000;
constexpr Pixel blue = 0xff0000ff;

// Rotation is in degrees, clockwise on the screen, about the picture's own origin. A 40 x 20
// picture at (100, 100) turned by 90 covers x from 80 to 100 and y from 100 to 140.
Matrix at(double x, double y, double scaleX = 1, double scaleY = 1, double rotation = 0) {
    return Pose{{x, y}, scaleX, scaleY, rotation}.matrix();
}

class CanvasTest : public testing::Test {
protected:
    /// Bakes a picture at twice its size, in bands of that many rows if asked to. `paint` gives the colour,
    /// not multiplied by its alpha, at a point.
    const Picture* picture(Rect box, const std::function<Pixel(Point)>& paint, int bandRows = 0) {
        const int width = static_cast<int>(2 * box.w);
        const int height = static_cast<int>(2 * box.h);
        // Rows go in from the top, each from left to right, since the encoder below finds a band
        // at top * width. Each pixel takes the colour at its top left corner, so a box from 0 to
        // 10 is sampled at 0, 0.5 and so on to 9.5.
        std::vector<Pixel> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels.push_back(paint({box.x + x / 2.0, box.y + y / 2.0}));
        }
        std::string webp;
        const int rows = bandRows > 0 ? bandRows : height;
        // Each band is a complete WebP image, and the bands follow one another with nothing
        // between them. The last takes the rows that are left: 108 rows in bands of 16 make six
        // full bands and one of 12.
        for (int top = 0; top < height; top += rows) {
            std::uint8_t* bytes = nullptr;
            const auto size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(&pixels[top * width]),
                                                     width, std::min(rows, height - top), 4 * width, &bytes);
            webp.append(bytes, bytes + size);
            // The encoder allocated these bytes and leaves them to its caller; webp has its own
            // copy by now.
            WebPFree(bytes);
        }
        // Puts the picture at an offset other than zero, so that reading from the start of the
        // file would fail.
        const std::string lead = "other pictures";
        const auto file = folder.write(std::to_string(pictures.size()), lead + webp);
        const bool opaque =
            std::ranges::all_of(pixels, [](Pixel pixel) { return alphaOf(pixel) == fullAlpha; });
        return &pictures.emplace_back(Picture{file, lead.size(), webp.size(), box, opaque});
    }

    const Picture* plain(Rect box, Pixel colour) {
        return picture(box, [colour](Point) { return colour; });
    }

    Pixel pixel(int x, int y) const { return *canvas.image().at(x, y); }

    /// The box round all pixels of other than that colour.
    Area inked(Pixel ground = black) const {
        // Stays empty until a pixel differs, so a canvas wholly of the ground colour gives Area{},
        // and not a box stretched from some starting corner.
        std::optional<Area> box;
        for (int y = 0; y < canvas.image().area().h; ++y) {
            for (int x = 0; x < canvas.image().area().w; ++x) {
                if (pixel(x, y) != ground) box = box.value_or(Area{x, y, 1, 1}).united({x, y, 1, 1});
            }
        }
        return box.value_or(Area{});
    }

    ScratchFolder folder;
    // A deque, because adding at its end leaves the earlier elements where they are: draw commands
    // hold pointers to these pictures. Its size also names the next file, so nothing may be taken
    // out.
    std::deque<Picture> pictures;
    ImageCanvas canvas{Assets::find().fonts()};
};

TEST_F(CanvasTest, PlacesFlipsTurnsMasksAndFadesAPicture) {
    // The two colours tell a flip or a turn from a plain move over the same area. With the mask,
    // for instance, the flag ends at 140, so 15 columns remain of the mask that starts at 125, and
    // they are blue because the colours change at 120.
    const Picture* flag = picture({0, 0, 40, 20}, [](Point p) { return p.x < 20 ? red : blue; });
    const struct {
        DrawCommand command;
        Area covered;
        Pixel nearFirstCorner;
    } cases[] = {
        {{flag, at(100, 100)}, {100, 100, 40, 20}, red},
        {{flag, at(100, 100, -1, 1)}, {60, 100, 40, 20}, blue},
        {{flag, at(100, 100, 3, -0.5)}, {100, 90, 120, 10}, red},
        {{flag, at(100, 100, 1, 1, 90)}, {80, 100, 20, 40}, red},
        {{flag, at(100, 100, 1, 1, -90)}, {100, 60, 20, 40}, blue},
        {{flag, at(100, 100), 1, {125, 105, 100, 10}}, {125, 105, 15, 10}, blue},
        {{flag, at(100, 100), 0.5}, {100, 100, 40, 20}, 0xff800000},
        {{flag, at(-25, -10)}, {0, 0, 15, 10}, blue},
        {{flag, at(-1000, -1000, 5000, 5000)}, {0, 0, 960, 540}, red},
        {{flag, at(100, 100, 0, 1)}, {}, black},
    };
    for (const auto& [command, covered, nearFirstCorner] : cases) {
        SCOPED_TRACE(&command - &cases[0].command);
        // A drawing replaces the one before. If anything of the last case were left behind, the
        // box of inked pixels would come out too large.
        canvas.draw({command});
        EXPECT_EQ(inked(), covered);
        // A little inside the corner, clear of the edge. For the flag that is scaled to no width,
        // the area is empty and this reads the bare ground at (3, 3).
        EXPECT_EQ(pixel(covered.x + 3, covered.y + 3), nearFirstCorner);
    }
}

TEST_F(CanvasTest, ScalingLeavesNoSeamsAndNoDarkFringes) {
    const Picture* tile = plain({0, 0, 40, 540}, white);
    // Outside its radius the disc is 0, which is transparent black. Averaging colours without
    // regard to alpha would mix that black into the white rim.
    const Picture* disc =
        picture({-30, -30, 60, 60}, [](Point p) { return std::hypot(p.x, p.y) < 25 ? white : 0; });
    Drawing drawing;
    for (int x = 0; x < stageRect.w; x += 40) drawing.push_back({tile, at(x, 0)});
    drawing.push_back({disc, at(100.3, 100.6)});
    drawing.push_back({disc, at(300, 100, 0.3, 0.3, 30), 0.4});
    drawing.push_back({disc, at(500, 200, 2.7, 2.7)});
    // At 1280 x 720 the scale is 4/3, so the tile that starts at 40 starts at pixel 53.33. Two
    // neighbours share such a pixel, and unless they fill it between them the ground shows through
    // as a seam.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1001, 333}, {2100, 1100}}) {
        canvas.resize(width, height);
        canvas.draw(drawing);
        EXPECT_EQ(inked(white), Area{}) << width;
    }
}

TEST_F(CanvasTest, APictureThatFillsTheWindowIsMadeWholeFromTopToBottom) {
    // Made in bands of rows, side by side: each row must be there once, and in its place.
    const Picture* fall = picture({0, 0, 96, 54}, [](Point p) {
        // The samples run from 0 to 53.5 in half units, so the top row is black and the bottom
        // one, 53.5 * 255 / 53.5, is exactly 255.
        const auto level = static_cast<Pixel>(std::lround(p.y * 255 / 53.5));
        return 0xff000000 | level << 16 | level << 8 | level;
    });
    canvas.resize(1280, 720);
    canvas.draw({{fall, at(0, 0, 10, 10)}});
    std::vector<int> wrong;
    for (int y = 0; y < 720; ++y) {
        const bool even = std::all_of(canvas.image().at(0, y), canvas.image().at(0, y) + 1280,
                                      [&](Pixel other) { return other == pixel(0, y); });
        // Each of the 108 baked rows is about 2.4 levels from the next and spreads over some 6.7
        // rows of the window. The margin of 4 leaves room for smoothing, but is less than two
        // baked rows.
        if (!even || std::abs(static_cast<int>(pixel(0, y) & 0xff) - y * 255 / 719) > 4) wrong.push_back(y);
    }
    EXPECT_THAT(wrong, IsEmpty());
}

TEST_F(CanvasTest, APictureInBandsLooksAsItDoesWhole) {
    // Large pictures are baked in bands, which are decoded and shrunk side by side; whether it is shown
    // whole, only in part, turned, or twice at once, each row must come from the right band.
    const auto paint = [](Point p) {
        const auto level = [](double v) { return static_cast<Pixel>(std::lround(v)) & 0xff; };
        return 0xff000000 | level(p.y * 4.7) << 16 | level(p.x * 2.6) << 8 | level(p.x * p.y / 40);
    };
    const Picture* whole = picture({0, 0, 96, 54}, paint);
    const Picture* banded = picture({0, 0, 96, 54}, paint, 16);
    // The first place fills the stage, the second makes the picture 1920 x 1080 so that parts of
    // it fall outside, and the third turns it.
    for (const Matrix& place : {at(0, 0, 10, 10), at(-300, -200, 20, 20), at(400, 200, 3, 3, 25)}) {
        std::vector<std::vector<Pixel>> shown;
        for (const Picture* shape : {whole, banded}) {
            canvas.draw({{shape, place}, {shape, at(700, 400, 2, 2)}});
            // Copied, because the next drawing paints over the same image.
            shown.emplace_back(canvas.image().at(0, 0),
                               canvas.image().at(0, 0) + canvas.image().area().pixels());
        }
        EXPECT_TRUE(shown[0] == shown[1]) << place.e << ", " << place.f;
    }
}

TEST_F(CanvasTest, APictureInMoreBandsThanAreHeldAtOnceLooksAsItDoesWhole) {
    // The bands of a view take turns in a few slots of memory, and those of a turning picture are decoded
    // into its original: a slot taken again while it is read, or given back too soon, shows wrong rows.
    const auto paint = [](Point p) {
        const auto level = [](double v) { return static_cast<Pixel>(std::lround(v)) & 0xff; };
        // Red wraps round about every 83 units (256 / 3.1), while blue climbs slowly from 0 to 86
        // over the whole height. Two bands that happen to agree in red therefore still differ in
        // blue.
        return 0xff000000 | level(p.y * 3.1) << 16 | level(p.x * 0.9) << 8 | level(p.y / 7);
    };
    // 512 x 1200 pixels in 150 bands, several times as many as there are slots.
    const Rect box{0, 0, 256, 600};
    const Picture* whole = picture(box, paint);
    const Picture* banded = picture(box, paint, 8);
    for (const Matrix& place : {at(100, 10, 0.8, 0.8), at(400, 20, 0.8, 0.8, 3), at(700, 20, 0.7, 0.7, 5)}) {
        std::vector<std::vector<Pixel>> shown;
        for (const Picture* shape : {whole, banded}) {
            canvas.draw({{shape, place}});
            shown.emplace_back(canvas.image().at(0, 0),
                               canvas.image().at(0, 0) + canvas.image().area().pixels());
        }
        EXPECT_TRUE(shown[0] == shown[1]) << place.e << ", " << place.f;
    }
}

TEST_F(CanvasTest, ShrinkingAveragesFineDetail) {
    // Whole x values are white and the halves between them black, so the baked columns alternate.
    // At a scale of 0.13 one pixel of the canvas spans about 15 columns and must come out near
    // 128, where picking a single column would give 0 or 255.
    const Picture* stripes =
        picture({0, 0, 100, 100}, [](Point p) { return p.x == std::floor(p.x) ? white : black; });
    for (const double rotation : {0, 20}) {
        canvas.draw({{stripes, at(100, 100, 0.13, 0.13, rotation)}});
        for (int x = 102; x < 108; ++x) EXPECT_NEAR(pixel(x, 107) & 0xff, 128, 16) << rotation;
    }
}

TEST_F(CanvasTest, TextStandsOnItsBaselineAndFollowsItsAlignment) {
    // The share is how far along the ink the anchor at x = 400 lies: at its left edge, in its
    // middle or at its right edge. The word has no letter that reaches below the baseline, so the
    // bottom of the ink is the baseline itself.
    for (const auto& [align, share] :
         {std::pair{Align::Start, 0.0}, {Align::Middle, 0.5}, {Align::End, 1.0}}) {
        canvas.draw({{Text{"HELM", {.size = 40, .colour = {255, 0, 0}, .align = align}}, at(400, 200)}});
        const Area ink = inked();
        EXPECT_NEAR(ink.bottom(), 200, 1);
        EXPECT_NEAR(ink.h, 27, 2);
        EXPECT_NEAR(ink.x + share * ink.w, 400, 3);
    }
}

TEST_F(CanvasTest, AGlowSurroundsAClipAndTintsNoneOfItsPictures) {
    const Glow glow{.colour = {255, 0, 0}, .blur = 8};
    // Both commands carry the same glow, as two pictures of one clip would. The glow belongs round
    // their common outline and not round the white one inside.
    canvas.draw({{plain({0, 0, 40, 40}, blue), at(100, 100), 1, stageRect, glow},
                 {plain({10, 10, 20, 20}, white), at(100, 100), 1, stageRect, glow}});
    EXPECT_EQ(inked(), (Area{100, 100, 40, 40}.grown(8)));
    EXPECT_GT(pixel(99, 120), 0xffc00000);
    // One pixel to the left of the white picture, which starts at 110. A glow made for each
    // picture on its own would redden it.
    EXPECT_EQ(pixel(109, 120), blue);
}

TEST_F(CanvasTest, DoesNoWorkForWhatIsHiddenOrUnchanged) {
    // There is no such file, so any attempt to read it throws. It lies wholly under the opaque
    // blue picture, both here and once it has moved to (5, 5).
    const Picture unreadable{"nowhere", 0, 1, {0, 0, 50, 50}};
    Drawing drawing{{&unreadable}, {plain({0, 0, 100, 100}, blue)}, {plain({0, 0, 10, 10}, red), at(20, 20)}};
    canvas.draw(drawing);
    drawing[0].toStage = at(5, 5);
    canvas.draw(drawing);
    EXPECT_THAT(canvas.changed(), IsEmpty());

    // A braced list is evaluated from left to right, so the red picture is the last one baked.
    std::filesystem::remove(pictures.back().file);  // Moving it must not read it again.
    drawing[2].toStage = at(60.2, 20.7);
    canvas.draw(drawing);
    // The place it left and the place it came to, as two areas. The new one is in whole pixels:
    // (60.2, 20.7) becomes (60, 21).
    EXPECT_THAT(canvas.changed(), testing::UnorderedElementsAre(Area{20, 20, 10, 10}, Area{60, 21, 10, 10}));
}

TEST_F(CanvasTest, RedrawingOnlyTheChangesGivesTheSamePixelsAsDrawingAfresh) {
    const std::vector<decltype(DrawCommand::what)> things{
        plain({0, 0, 300, 200}, blue), plain({-20, -20, 90, 70}, red), plain({0, 0, 150, 150}, 0x8000ff00),
        Text{"Tarsel", {.size = 50, .colour = {255, 255, 0}}}};
    // With a fixed seed each run repeats the same drawings, so a round that fails can be run
    // again.
    std::mt19937 random(1);
    const auto any = [&] {
        const auto below = [&](unsigned limit) { return static_cast<double>(random() % limit); };
        DrawCommand command{things[random() % things.size()],
                            at(below(9000) / 10, below(500), 1, 1, below(4) ? 0 : 30)};
        if (!below(4)) command.alpha = 0.5;
        if (!below(4)) command.mask = {200, 100, 500, 300};
        if (!below(6)) command.glow = Glow{};
        return command;
    };

    Drawing drawing(40);
    std::ranges::generate(drawing, any);
    canvas.setScale(1.0 / 3);
    for (int round = 0; round < 60; ++round) {
        const auto somewhere = [&] { return drawing.begin() + random() % drawing.size(); };
        // The rounds take turns: raise one command to the top, remove one, or replace up to round
        // / 2 of them. Twenty of the 60 rounds remove one, so 20 of the 40 commands are left at
        // the end and there is always one to pick.
        if (round % 3 == 0) {
            const auto raised = somewhere();
            // Copied first, since erasing invalidates the iterator.
            const DrawCommand command = *raised;
            drawing.erase(raised);
            drawing.push_back(command);
        }
        if (round % 3 == 1) drawing.erase(somewhere());
        for (int added = 0; round % 3 == 2 && added < round / 2; ++added) *somewhere() = any();
        canvas.draw(drawing);

        // This canvas has no earlier drawing and nothing cached, which makes it the measure for
        // the one that redraws only changes.
        ImageCanvas afresh(Assets::find().fonts());
        afresh.setScale(1.0 / 3);
        afresh.draw(drawing);
        const Pixel* expected = afresh.image().at(0, 0);
        ASSERT_TRUE(std::equal(expected, expected + afresh.image().area().pixels(), canvas.image().at(0, 0)))
            << round;
    }
}

TEST_F(CanvasTest, ALargeTurnedPictureIsWholeInEveryRow) {
    // Large enough to be turned in parts of rows, side by side.
    const Picture* flag = picture({-150, -150, 300, 300}, [](Point p) { return p.x < 0 ? red : blue; });
    canvas.setScale(2);
    // At scale 2 the centre falls on pixel (960, 540), and the 300 units of each side become 600
    // pixels: 660 to 1260 across and 240 to 840 down.
    canvas.draw({{flag, at(480, 270, 1, 1, 90)}});
    // A quarter turn takes the left half, red, to the top.
    for (int y = 540 - 296; y < 540 + 296; ++y) {
        // Red and blue may blend in the rows where they meet.
        if (std::abs(y - 540) < 2) continue;
        for (const int x : {664, 800, 960, 1100, 1256})
            ASSERT_EQ(pixel(x, y), y < 540 ? red : blue) << x << ", " << y;
    }
    EXPECT_EQ(inked(), (Area{660, 240, 600, 600}));
}

TEST_F(CanvasTest, ViewsThatComeBackOrLieOverOthersShowAsIfDrawnAfresh) {
    // A room; its close-up, which covers it; the room again, as it was and changed; a window over the room,
    // above or below the bar that stays on top. The screen takes only what each drawing says it changed.
    const DrawCommand room{plain({0, 0, 960, 540}, blue)};
    const DrawCommand lamp{plain({0, 0, 80, 120}, red), at(300, 200)};
    const DrawCommand litLamp{plain({0, 0, 80, 120}, white), at(300, 200)};
    const DrawCommand closeUp{plain({0, 0, 960, 540}, 0xff204060)};
    // The corners of the knob's box are translucent, so the close-up has to be right beneath them
    // too.
    const DrawCommand knob{
        picture({-60, -60, 120, 120}, [](Point p) { return std::hypot(p.x, p.y) < 50 ? red : 0x40ffffff; }),
        at(480, 270)};
    const DrawCommand dim{plain({0, 0, 960, 540}, 0x80000000)};
    const DrawCommand page{plain({0, 0, 300, 300}, white), at(560, 100)};
    const DrawCommand bar{plain({0, 0, 960, 60}, 0xff303030), at(0, 480)};
    const std::vector<Drawing> steps{
        {room, lamp, bar},
        {closeUp, knob, bar},
        {room, lamp, bar},
        {closeUp, knob, bar},
        {room, litLamp, bar},
        {room, litLamp, bar, dim, page},
        {room, litLamp, bar},
        {room, litLamp, bar, dim, page},
        {room, litLamp, dim, page, bar},
        {room, lamp, dim, page, bar},
        {closeUp, knob, bar, dim},
        {room, lamp, bar},
        {closeUp, knob, bar},
    };
    canvas.setScale(0.5);
    // Stands in for a window that keeps its old pixels wherever it is not told of a change.
    Image screen({0, 0, 480, 270});
    for (std::size_t step = 0; step < steps.size(); ++step) {
        canvas.draw(steps[step]);
        for (const Area& area : canvas.changed()) screen.copy(area, canvas.image(), 0, 0);

        ImageCanvas afresh(Assets::find().fonts());
        afresh.setScale(0.5);
        afresh.draw(steps[step]);
        const Pixel* expected = afresh.image().at(0, 0);
        ASSERT_TRUE(std::equal(expected, expected + afresh.image().area().pixels(), canvas.image().at(0, 0)))
            << step;
        // The canvas has just been found right, so a difference here means that changed() left out
        // an area.
        ASSERT_TRUE(std::equal(expected, expected + afresh.image().area().pixels(), screen.at(0, 0))) << step;
    }
}

TEST_F(CanvasTest, TheCacheStaysBoundedAndKeepsWhatWasShownLast) {
    const Picture* small = plain({0, 0, 96, 54}, blue);
    const Picture* badge = plain({0, 0, 10, 10}, red);
    // Thirty slightly different scales, each filling the stage. At 960 x 540 pixels of 4 bytes,
    // one copy takes about 2 MB and all of them some 62 MB, which is more than the bound checked
    // below.
    for (int step = 0; step < 30; ++step) {
        canvas.draw({{small, at(0, 0, 10 + step / 100.0, 10)}, {badge}});
        // From the second step on, the badge can come only from the cache. Removing a file that is
        // already gone does nothing.
        std::filesystem::remove(badge->file);
    }
    EXPECT_LE(canvas.cachedBytes(), 40U << 20);
}

TEST_F(CanvasTest, ATurningClipLeavesTheRestOfWhatIsOnShowCached) {
    // Each turn is a new sprite, and far more of them than the cache holds. The badge, which none of them
    // touches, is never repainted while they turn, and must still be there when it moves.
    const Picture* wheel = plain({-150, -150, 300, 300}, blue);
    // Far enough off: the wheel's corners reach 212 units from its centre, to x = 512 at most, and
    // the badge starts at 900.
    const Picture* badge = plain({0, 0, 10, 10}, red);
    Drawing drawing{{badge, at(900, 500)}, {wheel, at(300, 270)}};
    for (int turn = 0; turn < 90; ++turn) {
        drawing[1].toStage = at(300, 270, 1, 1, turn);
        canvas.draw(drawing);
        std::filesystem::remove(badge->file);
    }
    drawing[0].toStage = at(910, 510);
    EXPECT_NO_THROW(canvas.draw(drawing));
    EXPECT_EQ(pixel(915, 515), red);
}

TEST_F(CanvasTest, NamesTheFileOfAPictureThatIsMissingCutShortOrDamaged) {
    const Picture whole = *plain({0, 0, 10, 10}, red);
    const Picture missing{"nowhere", 0, whole.size, whole.box};
    // The picture ends where its file ends, so one byte more is one too many.
    const Picture cutShort{whole.file, whole.offset, whole.size + 1, whole.box};
    const Picture damaged{whole.file, whole.offset, whole.size - 8, whole.box};
    // Eighty rows in five bands. With the last 8 bytes missing, the first four bands are still
    // complete, and the error has to come from the fifth.
    const Picture* bands = picture(
        {0, 0, 20, 40}, [](Point) { return red; }, 16);
    const Picture lastBandShort{bands->file, bands->offset, bands->size - 8, bands->box};
    for (const Picture* bad : {&missing, &cutShort, &damaged, &lastBandShort}) {
        const Drawing drawing{{&whole, at(50, 50)}, {bad}};
        EXPECT_THAT([&] { canvas.draw(drawing); }, ThrowsMessage<ArtError>(HasSubstr(bad->file)));
    }
}

}  // namespace
}  // namespace tarsel
