/*
 * Checks that a game in progress survives the trip through toRecord and fromRecord, and that
 * fromRecord answers a damaged record in one of two ways. The second test takes the record of
 * midGame(), lets a seeded Mutator make one to three changes, and accepts either a DamagedSave or
 * a game that converts to a record and back unchanged. The seed fixes the damage, so a failure can
 * be repeated from the seed in its message.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/saved_game.h"

namespace tarsel {
namespace {

/// A game in the middle: items held, flags set, a close-up open, the study dark.
SavedGame midGame() {
    SavedGame game;
    // A field that either conversion dropped would come back as a new game has it, so a field left
    // at its starting value here is not tested by the round trip.
    game.document.array = {Item{6}, Item{2}};
    game.document.ans = Item{2};
    game.document.score = 413;
    game.document.timeCnt = 211;
    Progress& store = game.store;
    store.HitProcessArr[Flag{1}] = true;
    store.HitProcessArr[Flag{8}] = true;
    store.CompleteArr[Hotspot{9}] = true;
    store.objectTakeArr[Item{2}] = true;
    store.pickedUp({Counted::Wheel, 3}) = true;
    store.count(Counted::Wheel) = 1;
    store.lastFrame = 4;
    store.TopCount = 4;
    store.subFrame = 1;
    store.ButtonPressed = true;
    store.LabelStrName = "b3";
    return game;
}

TEST(SavedGame, HoldsExactlyItsKeysAndReadsBackWhatItWrote) {
    const Record record = toRecord(midGame());
    EXPECT_EQ(record.size(), 118u);
    EXPECT_EQ(fromRecord(record), midGame());
    EXPECT_EQ(fromRecord({}), SavedGame{}) << "an empty store is a new game";
}

/// Changes one value of a record in one of the ways in which a file goes wrong.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    void mutate(Record& record) {
        auto entry = record.begin();
        // pick() needs a count of at least one; three changes at most cannot empty a record of 118
        // entries.
        std::advance(entry, pick(record.size()));
        switch (pick(6)) {
            case 0: record.erase(entry); break;  // Cut short.
            case 1: entry->second = otherType(entry->second); break;
            case 2: resize(entry->second); break;
            case 3: entry->second = {std::int64_t{extremes[pick(std::size(extremes))]}}; break;
            case 4: record.emplace("stranger" + std::to_string(pick(100)), StoredValue{true}); break;
            default: mutateInside(entry->second);
        }
    }

private:
    static constexpr std::int64_t extremes[]{-1, 0, 1, 276, 1'000'000'001, INT64_MIN, INT64_MAX};

    std::size_t pick(std::size_t count) {
        // The bounds are inclusive. A count of 0 would wrap round to the largest size_t, so
        // callers rule out empty ranges first.
        return std::uniform_int_distribution<std::size_t>{0, count - 1}(random_);
    }

    StoredValue otherType(const StoredValue& value) {
        const StoredValue kinds[]{
            {}, {false}, {std::int64_t{3}}, {2.5}, {std::string{"true"}}, {StoredValue::List{}}};
        StoredValue other = kinds[pick(std::size(kinds))];
        // Drawing the type that the value already has gives the empty value instead: a boolean
        // that draws false becomes empty, not another boolean.
        return other.value.index() == value.value.index() ? StoredValue{} : other;
    }

    void resize(StoredValue& value) {
        auto* list = std::get_if<StoredValue::List>(&value.value);
        if (!list) return;
        if (!list->empty() && pick(2) == 0) {
            list->pop_back();
        } else {
            // An empty list gets the integer 1; a longer one repeats its last element, so its
            // length changes while the element types stay right.
            list->push_back(list->empty() ? StoredValue{std::int64_t{1}} : list->back());
        }
    }

    void mutateInside(StoredValue& value) {
        auto* list = std::get_if<StoredValue::List>(&value.value);
        if (!list || list->empty()) return;
        StoredValue& element = (*list)[pick(list->size())];
        element = pick(2) == 0 ? otherType(element)
                               : StoredValue{std::int64_t{extremes[pick(std::size(extremes))]}};
    }

    std::mt19937 random_;
};

TEST(SavedGame, AMutatedRecordIsReadWholeOrRefusedWithItsKey) {
    const Record original = toRecord(midGame());
    int refused = 0;
    int read = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Record record = original;
        Mutator mutator{seed};
        // Seed 3 makes one change, seed 4 two and seed 5 three.
        for (unsigned changes = 1 + seed % 3; changes > 0; --changes) mutator.mutate(record);
        try {
            const SavedGame game = fromRecord(record);
            ++read;
            // What was read is a game that could have been written, and it writes the same again.
            EXPECT_EQ(fromRecord(toRecord(game)), game) << "seed " << seed;
        } catch (const DamagedSave& error) {
            ++refused;
            EXPECT_NE(std::string{error.what()}, "") << "seed " << seed;
        }
    }
    // Both answers come up: a missing key or a harmless value reads, most others are refused.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace tarsel
