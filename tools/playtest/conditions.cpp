/*
 * Evaluates a condition while parsing it, by recursive descent: `or` is split first, then `and`,
 * then `not`, parentheses and single terms. Each level takes its words from the one shared reader
 * and returns a bool at once, with no tree in between. Terms look at the player's current state,
 * so the same text can give another answer after the next command.
 */
#include "playtest/conditions.h"

#include <algorithm>

#include "playtest/reach.h"
#include "playtest/words.h"
#include "runtime/counted_kinds.h"

namespace tarsel::playtest {
namespace {

class Evaluator {
public:
    Evaluator(Player& player, Words& words) : player_(player), words_(words) {}

    // "not a and b or c" is read as "((not a) and b) or c".
    bool either() {
        // In the loop the new operand stands left of `||`, so it is always parsed. The other way
        // round, a true result would skip the call and leave its words unread; both() does the
        // same with `&&`.
        bool result = both();
        while (words_.accept("or")) result = both() || result;
        return result;
    }

private:
    bool both() {
        bool result = single();
        while (words_.accept("and")) result = single() && result;
        return result;
    }

    bool single() {
        // Recursing into single() makes `not` cover just the next term or parenthesis, and lets it
        // be repeated.
        if (words_.accept("not")) return !single();
        if (!words_.accept("(")) return term(words_.word("a condition"));
        const bool result = either();
        if (!words_.accept(")")) throw PlayError("a closing parenthesis is missing");
        return result;
    }

    bool term(std::string_view name) {
        if (name == "flag") return state().HitProcessArr[words_.numbered<Flag>("the flag")];
        if (name == "taken") return state().objectTakeArr[item()];
        if (name == "held") return std::ranges::count(player_.document().array, item()) > 0;
        if (name == "selected") return selected(item());
        if (name == "part") return state().pickedUp(part());
        if (name == "finished") return state().CompleteArr[words_.numbered<Hotspot>("the hotspot")];
        if (name == "inner") return state().ICompleteArr[words_.numbered<Inner>("the inner close-up")];
        if (name == "rung") return state().LadderArr[words_.numbered<Rung>("the rung")];
        if (name == "page") return player_.app().page() == words_.word("the page");
        if (name == "reachable") return findTarget(player_.root(), words_.word("the path")).has_value();
        if (name == "at") return standsAt();
        throw PlayError("unknown condition " + inQuotes(name));
    }

    StateStore& state() const { return player_.document().state; }
    Item item() { return words_.numbered<Item>("the item"); }

    // An item counts as selected only while the page is "main"; on any other page the answer is
    // false and the inventory is not asked.
    bool selected(Item item) const {
        return player_.app().page() == "main" && player_.game().inventory.selected() == item;
    }

    Part part() {
        const std::string_view name = words_.word("the counted item");
        const auto row = std::ranges::find(countedKinds, name, &CountedKind::name);
        if (row == countedKinds.end()) throw PlayError("no counted item is called " + inQuotes(name));
        // The upper limit comes from the kind's own row, so a part that the kind does not have is
        // an error, not false.
        return {row->kind, words_.whole("the part", 1, row->parts)};
    }

    // Both words are read before the clip is tested, so a missing clip gives false without leaving
    // the frame behind as a stray word.
    bool standsAt() {
        const Clip* clip = findClip(player_.root(), words_.word("the path"));
        const std::string_view frame = words_.word("the frame");
        // "12" matches a clip labelled "12" or one on frame 12. A frame that is no number can
        // match by label only.
        return clip && (clip->label() == frame || toNumber(frame) == clip->frame());
    }

    Player& player_;
    Words& words_;
};

}  // namespace

bool holds(Player& player, std::string_view condition) {
    Words words{condition};
    const bool result = Evaluator{player, words}.either();
    // Refuses leftovers, such as a second term with no `and` or `or` before it.
    words.end();
    return result;
}

}  // namespace tarsel::playtest
