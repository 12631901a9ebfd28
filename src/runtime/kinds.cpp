/*
 * Turns each row of a room's table into scripts on its clip. `bind` runs once for a clip and only
 * registers; the work is done later, when the clip enters a frame, when flags change or when a
 * child is tapped. The scripts capture `this` and the scene by reference, so a kind must not be
 * moved or destroyed after binding. Conditions are read when a script runs, so entering a frame
 * again reflects the progress made since.
 */
#include "runtime/kinds.h"

#include <string>

#include "runtime/game_clip.h"
#include "runtime/use_rules.h"

namespace tarsel {

void Rest::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] { scene.run(then); });
}

void Passing::bind(Scene& scene) const {
    scene.clip.onFrame(at, [this, &scene] { scene.run(then); });
}

void Skip::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if (scene.has(when)) to.send(scene.clip);
    });
}

void FlagView::bind(Scene& scene) const {
    // Each script moves one frame on, and entering that frame runs the next script, so the clip
    // climbs until a step fails. It never goes back down.
    for (int frame = 1; const Condition& step : steps) {
        scene.restOn(frame++, [&scene, &step] {
            if (scene.has(step)) scene.clip.gotoAndStop(scene.clip.frame() + 1);
        });
    }
    // What was done in another close-up shows as soon as that one closes; the frame's script climbs on.
    scene.game.followFlags(scene.clip, [this, &scene] {
        const int frame = scene.clip.frame();
        // On the last frame, `steps.size() + 1`, no step is left to test, and the bound check
        // keeps the index in range.
        if (frame <= std::ssize(steps) && scene.has(steps[frame - 1])) scene.clip.gotoAndStop(frame + 1);
    });
}

void StateView::bind(Scene& scene) const {
    const auto show = [this, &scene] {
        // Counts the leading steps that hold and stops at the first that fails: with steps 1 and 3
        // done but not 2, the clip stands on frame 2.
        int frame = 1;
        while (frame <= std::ssize(steps) && scene.has(steps[frame - 1])) ++frame;
        // This runs as the script of these same frames, so going to the frame it is on already
        // could start it again without end.
        if (scene.clip.frame() != frame) scene.clip.gotoAndStop(frame);
    };
    for (int frame = 1; frame <= std::ssize(steps) + 1; ++frame) scene.restOn(frame, show);
    scene.game.followFlags(scene.clip, show);
}

void PlacedParts::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        for (int k = 0; k < count; ++k) {
            Clip& part = scene.child(prefix, k + 1);
            const bool placed = scene.has(first + k);
            if (byFrame) {
                part.gotoAndStop(placed ? 2 : 1);
            } else {
                part.visible = placed;
            }
        }
    });
}

void OnPartPlaced::bind(Scene& scene) const {
    scene.clip.attach<PartListener>().placed = [this, &scene] { scene.run(then); };
}

void Target::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if (done && scene.has(*done)) return scene.clip.gotoAndStop(result);
        if (hint) scene.state.Frm = hint->number;
        // The child takes the tap, but the waiting clip itself is named as the target.
        scene.child(area).arm([&scene] { scene.game.itemUse.request(scene.clip); });
    });
}

void SlotTarget::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if (scene.has(done)) return scene.clip.gotoAndStop(result);
        scene.state.Frm = hint.number;
        for (int k = 1; k <= SlotRun::slots; ++k) {
            const Flag filled = firstSlot + (k - 1);
            if (scene.has(filled)) continue;
            Clip& slot = scene.child("mc", k);
            slot.arm([&scene, &slot, k, filled] {
                // The request names only the clip, so the slot's number has to be in the state
                // before it.
                scene.state.MCNum = k;
                scene.game.itemUse.request(scene.clip);
                // A wrong item leaves the flag clear, and the slot stays armed for another try.
                if (scene.has(filled)) slot.disarm();
            });
        }
    });
}

void Animation::bind(Scene& scene) const {
    // Shared by both scripts, to tell a clip that played through `from` from one that was sent
    // straight to `to`.
    const auto running = std::make_shared<bool>(false);
    scene.clip.onFrame(from, [this, &scene, running] {
        *running = true;
        scene.inputOff();
        scene.run(first);
    });
    scene.restOn(to, [this, &scene, running] {
        // Clearing the mark at once lets input return only once for each run, even if the frame is
        // entered again.
        if (!std::exchange(*running, false)) return;
        scene.inputOn();
        scene.game.inventory.showHiddenItems();
        scene.run(last);
    });
}

void Door::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        if ((opened && scene.has(*opened)) || scene.has(openWhen)) {
            return (result ? stopAt(*result) : opensTo).send(scene.clip);
        }
        Clip& door = scene.child(child);
        door.arm([this, &scene, &door] {
            // This is tested at the tap, not on entry, so a refused door stays armed and can open
            // later without the frame being entered again.
            if (!scene.has(needs)) return scene.run(refused);
            door.disarm();
            // The flag is set before `then` runs, so conditions in that effect already see the
            // door as opened.
            if (opened) scene.set(*opened);
            scene.run(then);
            opensTo.send(scene.clip);
        });
    });
}

void Button::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        // Tested only on entry: if the condition comes true while the clip stands here, the child
        // stays unarmed until the frame is entered again.
        if (!scene.has(armedWhen)) return;
        Clip& button = scene.child(child);
        const auto tapped = [this, &scene, &button] {
            if (once) button.disarm();
            scene.run(then);
        };
        button.arm(tapped, event);
        if (!shows.empty()) {
            button.shows = [this] { return shows; };
        }
    });
}

void Pickup::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        Clip& object = scene.child("object", item.number);
        object.visible = !scene.has(item);
        if (!object.visible || !scene.has(armedWhen)) return;
        object.arm([this, &scene, &object] {
            // Marked first, so that `then` and whatever follows already find the item taken.
            scene.state.objectTakeArr[item] = true;
            scene.run(then);
            scene.game.inventory.giveFrom(object, item);
            scene.run(afterwards);
        });
    });
}

void PartPickup::bind(Scene& scene) const {
    scene.restOn(at, [this, &scene] {
        for (const Part part : parts) {
            Clip& object =
                scene.child(std::string{rowOf(part.kind).name} + std::to_string(part.number) + "Num");
            object.visible = !scene.has(part);
            if (!object.visible) continue;
            object.arm([this, &scene, &object, part] {
                scene.state.pickedUp(part) = true;
                scene.run(then);
                scene.game.inventory.givePartFrom(object, part.kind);
                scene.run(afterwards);
            });
        }
    });
}

void Holder::bind(Scene& scene) const {
    scene.restOn(2,
                 [this, &scene] { scene.game.closeUps.hold(scene.child("ClipMc"), first, last, reopens); });
}

void Ending::bind(Scene& scene) const {
    scene.restOn(1, [this, &scene] {
        if (scene.has(startsWhen)) scene.clip.gotoAndPlay(from);
    });
    // Hooked to the frame rather than to the jump above, so it also runs when something else plays
    // the clip.
    scene.clip.onFrame(from, [this, &scene] {
        scene.inputOff();
        scene.run(first);
    });
    scene.restOn(finalFrame, [&scene] { scene.game.endEpisode(); });
}

}  // namespace tarsel
