/*
 * Runs the locks: on entering its frame, a lock that is solved already passes on, and otherwise
 * its children are armed. Dials and counted taps share `armCombination`, which compares every
 * child with the answer after each tap, while a key lock follows the order through a `KeyTry`.
 * Both end in `Latch::open`, and only if the clue holds. Progress within a try is kept in the
 * children or the `KeyTry`; only `solved` outlasts it.
 */
#include "runtime/locks.h"

#include <cmath>
#include <memory>

namespace tarsel {
namespace {

void disarmAll(Scene& scene, std::string_view prefix, int first, int last) {
    for (int k = first; k <= last; ++k) scene.child(prefix, k).disarm();
}

/// Lets a button show that it has been pressed, if its art can.
void flash(Clip& button) {
    if (button.frameCount() > 1) button.gotoAndPlay(2);
}

/// Arms the children `<prefix>1` .., each of which `step` moves on and `reading` reads, and opens the
/// latch when they all read as they should.
template <class Step, class Reading>
void armCombination(Scene& scene, std::string_view prefix, const std::vector<int>& answer, const Latch& latch,
                    Step step, Reading reading) {
    const int count = static_cast<int>(answer.size());
    for (int k = 1; k <= count; ++k) {
        // `answer` and `latch` are captured by reference and must belong to the lock itself, not
        // to a local of the caller.
        scene.child(prefix, k).arm([=, &scene, &answer, &latch] {
            scene.playSound("click");
            step(scene.child(prefix, k), k);
            for (int other = 1; other <= count; ++other) {
                if (reading(scene.child(prefix, other)) != answer[other - 1]) return;
            }
            // The children stay armed without the clue, and the setting is compared again only at
            // the next tap.
            if (!scene.has(latch.clue)) return;
            disarmAll(scene, prefix, 1, count);
            latch.open(scene);
        });
    }
}

/// One try at a key lock's order.
struct KeyTry {
    const KeyLock& lock;
    Scene& scene;
    int Count = 0;      ///< The presses so far.
    int CrctCount = 0;  ///< Those that were right for their place.

    void press(int key) {
        const int length = static_cast<int>(lock.CrctArr.size());
        // Each press is compared with its own place in the order. For the order 3, 1, 2, the
        // presses 3, 2, 2 give two right ones, and as `Count` moves on regardless, `CrctCount` can
        // no longer reach 3.
        const bool right = Count < length && lock.CrctArr[Count] == key;
        ++Count;
        if (!lock.keysStayDown) flash(scene.child("c", key));
        // The wrong press is not taken as the first of a new try: with the order 3, 1, pressing 3,
        // 3 leaves both counts at 0, and 3 is needed again.
        if (!right && lock.wrongPress == KeyLock::WrongPress::Reset) return startAgain();

        if (lock.keysStayDown) scene.child("c", key).gotoAndStop(2);
        if (!right) return;
        ++CrctCount;
        if (!lock.lamps.empty()) scene.child(lock.lamps, CrctCount).gotoAndStop(2);
        if (CrctCount < length || !scene.has(lock.latch.clue)) return;
        disarmAll(scene, "c", lock.firstKey, lock.lastKey);
        lock.latch.open(scene);
    }

    void startAgain() {
        for (int key = lock.firstKey; lock.keysStayDown && key <= lock.lastKey; ++key) {
            scene.child("c", key).gotoAndStop(1);
        }
        // Lamps are lit in order from 1, so `CrctCount` tells which ones to put out.
        for (int lamp = 1; !lock.lamps.empty() && lamp <= CrctCount; ++lamp) {
            scene.child(lock.lamps, lamp).gotoAndStop(1);
        }
        Count = CrctCount = 0;
    }
};

}  // namespace

bool Latch::passIfSolved(Scene& scene) const {
    if (!solved || !scene.has(*solved)) return false;
    if (result) {
        scene.clip.gotoAndStop(*result);
    } else if (opensTo) {
        opensTo->send(scene.clip);
    }
    // True even with nowhere to go: the clip then stays here, and the caller arms nothing.
    return true;
}

void Latch::open(Scene& scene) const {
    // Set before `then`, so that its conditions see the lock as solved.
    if (solved) scene.set(*solved);
    scene.run(then);
    const auto swing = [&scene, to = opensTo, last = afterwards] {
        if (to) to->send(scene.clip);
        scene.run(last);
    };
    // Without a delay the clip moves within this call, and input is not paused.
    if (delay == Time{}) return swing();
    scene.pause(delay, swing);
}

void DialLock::bind(Scene& scene) const {
    const auto turn = [this, &scene](Clip& dial, int k) {
        dial.nextFrame();
        if (!markers.empty()) scene.child(markers, k).gotoAndStop(dial.frame() == frameArr[k - 1] ? 2 : 1);
    };
    scene.restOn(at, [this, &scene, turn] {
        if (latch.passIfSolved(scene)) return;
        armCombination(scene, "c", frameArr, latch, turn, [](const Clip& dial) { return dial.frame(); });
    });
}

void TapLock::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if (latch.passIfSolved(scene)) return;
        // Taps from an earlier visit must not count. A tap too many also spoils the count until
        // this reset.
        for (int k = 1; k <= std::ssize(counts); ++k) scene.child(prefix, k).setValue("count", 0);
        const auto taps = [](const Clip& push) { return push.value("count"); };
        const auto tap = [taps](Clip& push, int) {
            push.setValue("count", taps(push) + 1);
            flash(push);
        };
        armCombination(scene, prefix, counts, latch, tap, taps);
    });
}

void KeyLock::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if (latch.passIfSolved(scene)) return;
        // All keys share this one try, which their handlers keep alive; entering the frame again
        // starts a new one.
        const auto attempt = std::make_shared<KeyTry>(KeyTry{*this, scene});
        for (int key = firstKey; key <= lastKey; ++key) {
            Clip& pressed = scene.child("c", key);
            pressed.arm([attempt, key] { attempt->press(key); });
            pressed.handCursor = showsHand;
        }
    });
}

SkipButton::SkipButton(Scene& scene, Offered offered, Action solve) : button_(scene.child("SkipBtn")) {
    // A draw of 0.5 gives 20 + 3 = 23 failed checks. Offered from the start, `RandNum` stays 0 and
    // the button shows at once.
    if (offered == Offered::AfterFailedChecks) RandNum = 20 + static_cast<int>(std::ceil(6 * scene.random()));
    button_->visible = RandNum == 0;
    button_->arm(std::move(solve));
}

void SkipButton::checkFailed() {
    if (++RandCount >= RandNum && button_) button_->visible = true;
}

void SkipButton::disarm() {
    if (button_) button_->disarm();
}

}  // namespace tarsel
