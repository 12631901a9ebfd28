/*
 * Gives a house service one clip under the stage's root, which holds both its screens and its
 * timers.
 */
#include "shell/house/layer.h"

#include <utility>

namespace tarsel {
namespace {

constexpr Time answerDelay = 1000ms;

const Symbol& emptySymbol() {
    static const Symbol symbol;
    return symbol;
}

}  // namespace

Layer::Layer(Stage& stage) : clip_(stage.root().add(emptySymbol())) {
    clip_.endless = true;
}

Clip& Layer::show(std::string_view symbolName, std::string name) {
    // Raised at each showing, because another layer may have been raised since the last one.
    clip_.raise();
    return clip_.add(symbolName, std::move(name));
}

Timer Layer::answerLater(Action answer) {
    return clip_.after(answerDelay, std::move(answer));
}

}  // namespace tarsel
