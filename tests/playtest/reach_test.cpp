#include "playtest/reach.h"

#include <gmock/gmock.h>

#include <deque>
#include <ranges>
#include <vector>

#include "support/game.h"
#include "timeline/hit_test.h"

namespace tarsel::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Reach : public testing::Test {
protected:
    /// Adds a clip, with a tap area unless the box is empty.
    Clip& add(Clip& parent, std::string name, Rect box = {}, std::string className = {}) {
        Clip& clip =
            parent.add(symbols_.emplace_back(Symbol{.className = std::move(className)}), std::move(name));
        if (!box.empty()) clip.add(symbols_.emplace_back(Symbol{.shape = Shape{.box = box}}));
        return clip;
    }

    std::string meant(std::string_view path) { return target(root, path).clip->path(); }

private:
    std::deque<Symbol> symbols_;
    Stage stage_{gameArt(), [] { return 0.0; }};

protected:
    Clip& root = stage_.root();
};

TEST_F(Reach, APathMeansTheReachableMatchThatLeavesOutTheFewestClips) {
    root.setClassBinder([](Clip&, std::string_view) {});
    Clip& desk = add(root, "desk");
    Clip& shallow = add(add(add(desk, ""), ""), "key", {0, 0, 50, 50});
    add(add(desk, "drawer", {}, "Drawer"), "key", {100, 0, 50, 50});

    EXPECT_EQ(meant("key"), "desk.key");
    EXPECT_EQ(meant("drawer.key"), "desk.drawer.key");
    EXPECT_EQ(meant("desk.<Drawer>.key"), "desk.drawer.key");
    for (const char* path : {"drawer.desk.key", "key.key", "ke", "desk..key", "<>", "<key>"}) {
        EXPECT_TRUE(matches(root, path).empty()) << path;
    }

    shallow.inputEnabled = false;
    EXPECT_EQ(meant("desk.key"), "desk.drawer.key");
}

TEST_F(Reach, ATapGoesToTheCentreOrElseToWhatIsLeftUncovered) {
    Clip& chest = add(root, "chest", {100, 100, 200, 200});
    add(chest, "lid", {150, 150, 100, 100});
    EXPECT_EQ(target(root, "chest").point, (Point{200, 200}));

    Clip& cloth = add(root, "cloth", {0, 0, 260, 540});
    EXPECT_GT(target(root, "chest").point.x, 260);

    cloth.pose.position.x = 39;
    EXPECT_GE(target(root, "chest").point.x, 299) << "one column is left";

    cloth.pose.position.x = 40;
    EXPECT_THAT([&] { target(root, "chest"); }, ThrowsMessage<PlayError>(HasSubstr("hits cloth")));
}

TEST_F(Reach, ATapGoesWhereAFingerAPixelOffLandsToo) {
    // The tap areas of a clip, where the point that was once chosen lies on an edge.
    const std::vector<std::vector<Rect>> clips{
        // Two bars, and the middle of their points in the gap between them, nearest to the lower's top.
        {{100, 100, 120, 40}, {100, 178, 120, 42}},
        // The centre of the box on the top edge of a bar, which a speck far above it makes taller.
        {{100, 160, 100, 60}, {100, 100, 1, 1}},
    };
    for (const auto& areas : clips) {
        Clip& clip = add(root, "", areas.front());
        for (const Rect& area : areas | std::views::drop(1)) add(clip, "", area);
        const Point point = *reach(clip);
        for (const double dx : {-1.5, 0.0, 1.5}) {
            for (const double dy : {-1.5, 0.0, 1.5}) {
                const Clip* hit = clipAt(root, point + Point{dx, dy});
                EXPECT_TRUE(hit && hit->within(clip))
                    << "a tap at (" << point.x + dx << ", " << point.y + dy << ") misses the clip with "
                    << areas.size() << " areas at " << areas.front().y;
            }
        }
        clip.remove();
    }
}

}  // namespace
}  // namespace tarsel::playtest
