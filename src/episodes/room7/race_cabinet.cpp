// The clockwork racing cabinet: a door, a ring of ten lamps, a second door and the race behind it.
// Winning the race springs the prize drawer below.

#include "episodes/room7/clips.h"
#include "episodes/room7/numbers.h"
#include "episodes/room7/race.h"
#include "runtime/game_clip.h"
#include "runtime/kinds.h"
#include "runtime/locks.h"

namespace tarsel::room7 {
namespace {

/// Runs a Race in `RaceClip`: makes the cars and moves them, and hears the buttons `c1` .. `c6`,
/// `LoaderMc` and `SkipBtn` of the cabinet around it.
class RaceView {
public:
    explicit RaceView(Scene& scene) : scene_(scene), cabinet_(Scene::of(*scene.clip.parent())) {
        scene.clip.endless = true;
        if (scene.has(flag::raceWon)) {
            cabinet_.clip.gotoAndStop("b5");
            return;
        }
        CarInt = scene.clip.every(carEvery, [this] { CarGoFun(); });
    }

private:
    static constexpr Time carEvery = 700ms;
    static constexpr double startY = 50;
    static constexpr double line = 80;
    static constexpr double speed = 4;
    /// Below this a car has left the track's window.
    static constexpr double outOfView = 470;

    void CarGoFun() {
        const int kind = race_.draw(scene_.random());
        Clip& car = scene_.clip.add("room7/car");
        car.gotoAndStop(kind);
        car.pose.position = {static_cast<double>(Race::laneX(kind)), startY};
        if (race_.carsCome() <= Race::recorded) CarArr.emplace_back(car);
        onTrack_.emplace_back(car);
        ListenerAddFun();
        scene_.clip.onTick("enterFun", [this] { enterFun(); });
    }

    void enterFun() {
        for (ClipRef& car : onTrack_) {
            if (!car) continue;
            car->pose.position.y += speed;
            if (car->pose.position.y > outOfView) car->remove();
        }
        std::erase_if(onTrack_, [](const ClipRef& car) { return !car; });
    }

    /// A car that has left the view has crossed the line long ago.
    bool crossed(int p) const {
        if (p < 1 || p > static_cast<int>(CarArr.size())) return false;
        const ClipRef& car = CarArr[static_cast<std::size_t>(p - 1)];
        return !car || car->pose.position.y >= line;
    }

    void ListenerAddFun() {
        for (int k = 1; k <= Race::kinds; ++k) {
            cabinet_.child("c", k).arm([this, k] { CarClickFun(k); });
        }
        if (!scene_.has(flag::raceWon)) cabinet_.child("SkipBtn").arm([this] { SkipBtnFun(); });
    }

    void CarClickFun(int kind) {
        if (race_.press(kind, crossed(race_.nextAnswer())) == Race::Press::Wrong) {
            AllRemoveFun();
            return scene_.clip.gotoAndStop(2);
        }
        Clip& loader = cabinet_.child("LoaderMc");
        loader.nextFrame();
        if (loader.label() == "end") finishRace();
    }

    void SkipBtnFun() {
        cabinet_.child("SkipBtn").disarm();
        finishRace();
    }

    void finishRace() {
        AllRemoveFun();
        scene_.set(flag::raceWon);
        cabinet_.pause(lockDelay, [&cabinet = cabinet_] { cabinet.clip.gotoAndStop("b5"); });
    }

    /// Stops the race: no timer, mover, car or armed button is left of it.
    void AllRemoveFun() {
        CarInt.cancel();
        scene_.clip.offTick("enterFun");
        cabinet_.child("LoaderMc").gotoAndStop(1);
        for (int k = 1; k <= Race::kinds; ++k) {
            Clip& button = cabinet_.child("c", k);
            button.gotoAndStop(1);
            button.disarm();
        }
        for (ClipRef& car : onTrack_) {
            if (car) car->remove();
        }
        onTrack_.clear();
    }

    Scene& scene_;
    Scene& cabinet_;
    Race race_;
    Timer CarInt;
    std::vector<ClipRef> CarArr;    ///< The recorded cars, in the order they came.
    std::vector<ClipRef> onTrack_;  ///< Every car still in view.
};

}  // namespace

void addRaceCabinet(Library& library) {
    const auto openPrizeDrawer = [](Scene& scene) { scene.game.closeUps.switchTo(hotspot::prizeDrawer); };
    library.add(
        "Symbol1copy12_243", Door{.openWhen = flag::lampsSolved, .opensTo = "b2", .result = "b3"},
        KeyLock{.at = "b2",
                .firstKey = 1,
                .lastKey = 10,
                .CrctArr = {1, 10, 8, 5},
                .showsHand = false,
                .latch = {.clue = flag::hatchOpen,
                          .solved = flag::lampsSolved,
                          .then = finish(hotspot::trolley),
                          .opensTo = "b3"}},
        Door{.at = "b3", .child = "door1", .openWhen = flag::raceWon, .opensTo = "b4", .result = "b5"},
        Rest{.at = "b5",
             .then = when(!finished(hotspot::raceCabinet),
                          {finish(hotspot::raceCabinet), unlock(hotspot::prizeDrawer), openPrizeDrawer})});
    // A pressed lamp glows for a moment, and takes no other press meanwhile.
    library.add("CabinetLamp", Animation{.from = 2, .to = finalFrame});
    library.add("Symbol23copy5_283", Puzzle<RaceView>{.at = 1},
                Rest{.at = 2, .then = pause(1000ms, stopAt(1))});
    // The prize drawer springs open once the race is won.
    library.add("Symbol34copy3_316", Skip{.when = flag::raceWon, .to = 2},
                Pickup{.at = 2, .item = item::bootHandle, .then = finish(hotspot::prizeDrawer)});
}

}  // namespace tarsel::room7
