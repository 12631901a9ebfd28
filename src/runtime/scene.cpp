/*
 * Turns flags, items, parts, moves and lists into functions that take a Scene, and passes a
 * scene's requests for sound, input and delays on to the game clip and its document. Conditions
 * look at the state each time they are asked, so a row built once follows the game as it changes.
 */
#include "runtime/scene.h"

#include <vector>

#include "runtime/game_clip.h"
#include "timeline/stage.h"

namespace tarsel {

Condition::Condition(Flag flag) : test_([flag](Scene& scene) { return scene.state.HitProcessArr[flag]; }) {}

Condition::Condition(Item item) : test_([item](Scene& scene) { return scene.state.objectTakeArr[item]; }) {}

Condition::Condition(Part part) : test_([part](Scene& scene) { return scene.state.pickedUp(part); }) {}

Condition operator&&(const Condition& a, const Condition& b) {
    // Holds copies, since the operands are often temporaries. The second is not asked when the
    // first fails.
    return [a, b](Scene& scene) { return scene.has(a) && scene.has(b); };
}

Condition operator||(const Condition& a, const Condition& b) {
    return [a, b](Scene& scene) { return scene.has(a) || scene.has(b); };
}

Condition operator!(const Condition& condition) {
    return [condition](Scene& scene) { return !scene.has(condition); };
}

Condition allOf(Flag first, int count) {
    return [first, count](Scene& scene) { return scene.state.HitProcessArr.all(first, count); };
}

Effect::Effect(Flag flag) : script_([flag](Scene& scene) { scene.set(flag); }) {}

Effect::Effect(Move move) : script_([move](Scene& scene) { move.send(scene.clip); }) {}

// The list is copied into a vector because an initializer_list does not own its elements.
Effect::Effect(std::initializer_list<Effect> effects)
    : script_([list = std::vector(effects)](Scene& scene) {
          for (const Effect& effect : list) scene.run(effect);
      }) {}

Scene::Scene(Clip& sceneClip, GameClip& gameClip) : clip(sceneClip), game(gameClip), state(gameClip.state) {}

Scene& Scene::of(const Clip& clip) {
    Scene* scene = clip.attached<Scene>();
    if (!scene) throw ArtError(clip.path() + " has no class");
    return *scene;
}

void Scene::inputOff() {
    game.document.DisabledFunc();
}

void Scene::inputOn() {
    game.document.EnabledFunc();
}

void Scene::playSound(std::string_view name) {
    game.document.playSound(name);
}

double Scene::random() const {
    return clip.stage().random();
}

void Scene::pause(Time delay, Action action) {
    game.pause(delay, [alive = ClipRef{clip}, action = std::move(action)] {
        if (alive) action();
    });
}

void Scene::tweenBlocking(Clip& moved, Tween tween) {
    const Time length = tween.over;
    // Taken out of the tween before it is moved, so that it runs once, from pause. An absent one
    // becomes an empty action because pause calls it untested.
    Action then = tween.then ? std::exchange(tween.then, {}) : [] {};
    moved.tween(std::move(tween));
    pause(length, std::move(then));
}

void Scene::restOn(Frame frame, Action script) {
    // Stopping comes first, so a script that sends the clip on is not undone.
    clip.onFrame(frame, [this, script = std::move(script)] {
        clip.stop();
        script();
    });
}

}  // namespace tarsel
