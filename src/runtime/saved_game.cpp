/*
 * Turns a saved game into a flat record of keys and values, and back. One table of fields serves
 * both directions: it ties a key to a member through a pair of closures, one that writes the
 * member out and one that checks a stored value and puts it in. The closures hold references into
 * the game they were made for, so a table is of use only while that game is alive and stays in
 * place. Writing walks the table; reading walks the record, looks each key up in the table and
 * ends with an exception at the first refusal.
 */
#include "runtime/saved_game.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "runtime/counted_kinds.h"

namespace tarsel {
namespace {

constexpr std::size_t inventorySlots = 22;
// Matches the 58 rows of itemTargetTable and is the upper bound for arrayNum, so a row added there
// has to be counted here too.
constexpr int itemTargetRows = 58;
// No game comes near these; they keep sums and indices from overflowing.
constexpr int highestScore = 1'000'000'000;
constexpr int highestIndex = 10'000;

using List = StoredValue::List;

/// How one member is written, and how it is read back. `read` says whether the value was acceptable.
struct Codec {
    // Looks at the member when called, not when the codec is made.
    std::function<StoredValue()> write;
    // May already have changed the member when it returns false, so the caller has to drop the
    // whole game on a refusal, as fromRecord does by throwing.
    std::function<bool(const StoredValue&)> read;
};

struct Field {
    std::string key;
    Codec codec;
};

StoredValue whole(int number) {
    return {std::int64_t{number}};
}

StoredValue text(std::string words) {
    return {std::move(words)};
}

// Both bounds are allowed. They are compared in 64 bits before the cast, so an oversized number is
// refused rather than cut down to an int. A refusal leaves the member as it was.
bool readWhole(const StoredValue& stored, int least, int most, int& number) {
    const auto* value = std::get_if<std::int64_t>(&stored.value);
    if (!value || *value < least || *value > most) return false;
    number = static_cast<int>(*value);
    return true;
}

Codec number(int& member, int least, int most) {
    return {
        [&member] { return whole(member); },
        [&member, least, most](const StoredValue& stored) { return readWhole(stored, least, most, member); }};
}

/// One of a numbering, or 0 for none.
template <class Number>
Codec numberOf(int& member) {
    return number(member, 0, Number::last);
}

/// A Boolean or a text.
template <class T>
Codec plain(T& member) {
    return {[&member] { return StoredValue{member}; },
            [&member](const StoredValue& stored) {
                // The type must match exactly: a stored whole 1 is no Boolean here. On a mismatch
                // the member keeps its value.
                const auto* value = std::get_if<T>(&stored.value);
                if (value) member = *value;
                return value != nullptr;
            }};
}

Codec oneOf(std::string& member, std::vector<std::string> choices) {
    // The codec from plain is a temporary, but its closure refers to the member itself, so the
    // write taken from it outlives it.
    return {plain(member).write, [&member, choices = std::move(choices)](const StoredValue& stored) {
                // The text is stored before it is checked: with "dd" and "ee" among the choices,
                // "xx" lands in the member and is then refused.
                return plain(member).read(stored) && std::count(choices.begin(), choices.end(), member) > 0;
            }};
}

Codec seconds(double& member) {
    return {plain(member).write, [&member](const StoredValue& stored) {
                // An encoding need not tell 479.0 from 479.
                if (const auto* value = std::get_if<std::int64_t>(&stored.value)) {
                    member = static_cast<double>(*value);
                } else if (!plain(member).read(stored)) {
                    return false;
                }
                // With the countdown starting at 480, 480 itself passes, 0 does not, and a NaN
                // fails the first comparison.
                return member > 0 && member <= countdownSeconds;
            }};
}

/// A key that is kept for the format's sake, and always holds the same.
Codec fixed(const StoredValue& value) {
    // The value is copied into both closures because callers pass temporaries. Reading changes no
    // member; it only compares.
    return {[value] { return value; }, [value](const StoredValue& stored) { return stored == value; }};
}

/// How a yes and a no are written.
enum class Spelling { Digits, Words };

StoredValue spelt(bool yes, Spelling spelling) {
    return spelling == Spelling::Words ? text(yes ? "true" : "false") : whole(yes ? 1 : 0);
}

bool readMark(const StoredValue& stored, Spelling spelling, bool& yes) {
    // Compares with what spelt would write, so no other spelling passes. With Digits, 1 gives true
    // and 0 gives false, while 2 or the text "true" sets the mark to false and is refused.
    yes = stored == spelt(true, spelling);
    return yes || stored == spelt(false, spelling);
}

Codec mark(bool& member) {
    return {[&member] { return spelt(member, Spelling::Digits); },
            [&member](const StoredValue& stored) { return readMark(stored, Spelling::Digits, member); }};
}

/// A list indexed from 1, whose entry 0 is the empty text.
template <class Number>
Codec table(Marks<Number>& marks, Spelling spelling) {
    return {[&marks, spelling] {
                List list{text("")};
                // The filler at 0 lets position n stand for number n without a shift: Progress
                // locks Hotspot 12, so a new game's CompleteArr has "true" at index 12.
                for (int n = 1; n <= Number::last; ++n) list.push_back(spelt(marks[Number{n}], spelling));
                return StoredValue{std::move(list)};
            },
            [&marks, spelling](const StoredValue& stored) {
                const auto* list = std::get_if<List>(&stored.value);
                // The exact length is tested first, which keeps front() and the indexing below
                // inside the list.
                if (!list || list->size() != Number::last + 1 || list->front() != text("")) return false;
                for (int n = 1; n <= Number::last; ++n) {
                    if (!readMark((*list)[n], spelling, marks[Number{n}])) return false;
                }
                return true;
            }};
}

Codec inventory(std::vector<Item>& items) {
    return {[&items] {
                List list;
                for (const Item item : items) list.push_back(whole(item.number));
                return StoredValue{std::move(list)};
            },
            [&items](const StoredValue& stored) {
                const auto* list = std::get_if<List>(&stored.value);
                if (!list || list->size() > inventorySlots) return false;
                for (const StoredValue& entry : *list) {
                    Item item;
                    // The least is 1, so the list cannot hold an empty place, unlike ans, where 0
                    // means no item.
                    if (!readWhole(entry, 1, Item::last, item.number)) return false;
                    // An item may be held once. The check, like the appending below, counts on the
                    // vector starting out empty, as it does in the new game that fromRecord fills.
                    if (std::count(items.begin(), items.end(), item) > 0) return false;
                    items.push_back(item);
                }
                return true;
            }};
}

/// The format of a saved game: every key, bound to its member of `game`.
std::vector<Field> fieldsOf(SavedGame& game) {
    Belongings& document = game.document;
    Progress& store = game.store;
    // Bounds apply on reading; writing puts out the member as it stands. Equal bounds leave one
    // value: lastFrame is read back only as 4, the game page. cframe and LevelCountNum start at 1,
    // so 0 is refused for them, while a numberOf member may be 0.
    std::vector<Field> fields{
        {"array", inventory(document.array)},
        {"ans", numberOf<Item>(document.ans.number)},
        {"score", number(document.score, 0, highestScore)},
        {"timeCnt", seconds(document.timeCnt)},
        {"gameStatus", plain(document.gameStatus)},

        {"HitProcessArr", table(store.HitProcessArr, Spelling::Digits)},
        {"CompleteArr", table(store.CompleteArr, Spelling::Words)},
        {"ICompleteArr", table(store.ICompleteArr, Spelling::Words)},
        {"objectTakeArr", table(store.objectTakeArr, Spelling::Digits)},
        {"LadderArr", table(store.LadderArr, Spelling::Digits)},
        {"LevelSelectArr", table(store.LevelSelectArr, Spelling::Digits)},
        {"LadderCount", numberOf<Rung>(store.LadderCount)},

        {"lastFrame", number(store.lastFrame, document_page::game, document_page::game)},
        {"subFrame", numberOf<Room>(store.subFrame)},
        {"cframe", number(store.cframe, 1, Room::last)},
        {"TopCount", numberOf<Hotspot>(store.TopCount)},
        {"TopCount1", numberOf<Inner>(store.TopCount1)},
        {"idNum", number(store.idNum, 0, highestIndex)},
        {"idNum1", number(store.idNum1, 0, highestIndex)},
        {"minNum", numberOf<Hotspot>(store.minNum)},
        {"maxNum", numberOf<Hotspot>(store.maxNum)},
        {"InminNum", numberOf<Hotspot>(store.InminNum)},
        {"InmaxNum", numberOf<Hotspot>(store.InmaxNum)},
        {"IminNum", numberOf<Inner>(store.IminNum)},
        {"ImaxNum", numberOf<Inner>(store.ImaxNum)},
        {"downPressed", plain(store.downPressed)},
        {"Frm", numberOf<HintPage>(store.Frm)},

        {"OClipSelect", plain(store.OClipSelect)},
        {"MClipSelect", plain(store.MClipSelect)},
        {"MClipFound", plain(store.MClipFound)},
        {"arraySelect", plain(store.arraySelect)},
        {"arrayNum", number(store.arrayNum, 0, itemTargetRows)},
        {"MCNum", number(store.MCNum, 0, highestIndex)},
        {"ClipPressed", oneOf(store.ClipPressed, {"", "dd", "ee"})},

        {"ButtonPressed", plain(store.ButtonPressed)},
        {"ZoomPressed", plain(store.ZoomPressed)},
        {"LabelStrName", plain(store.LabelStrName)},
        {"LabelStr", plain(store.LabelStr)},
        {"LevelCountNum", number(store.LevelCountNum, 1, Room::last)},

        {"clueArr", fixed({List{text("")}})},
    };
    // A kind named wheel gives the key wheelCount, then wheel1Num, wheel2Num and so on up to its
    // number of parts, which also bounds the count.
    for (const CountedKind& kind : countedKinds) {
        const std::string name{kind.name};
        fields.push_back({name + "Count", number(store.count(kind.kind), 0, kind.parts)});
        for (int part = 1; part <= kind.parts; ++part) {
            // pickedUp returns a reference into the store's own array, and that is what mark
            // binds; the Part built here serves only to find the entry.
            fields.push_back({name + std::to_string(part) + "Num", mark(store.pickedUp({kind.kind, part}))});
        }
    }
    for (const char* key : {"backArray", "puzzlearry", "arr"}) fields.push_back({key, fixed({List{}})});
    for (const char* key : {"ksk", "objectTaken", "timerunss", "gesec", "sub", "mm"}) {
        fields.push_back({key, fixed(whole(0))});
    }
    // Clips, sounds and timers never outlive their run, and the three texts are never set.
    for (const char* key : {"MClip", "IMClip", "CClip", "ZoomClip", "IZoomClip", "objectTakeClip",
                            "TempMClip", "anothermov", "sizingMc", "dummymovieclip", "bgSndObj",
                            "subSoundObj", "gid", "cleartimer", "min", "sec", "pFrame"}) {
        fields.push_back({key, fixed({})});
    }
    return fields;
}

}  // namespace

// Takes a copy because fieldsOf needs a game it may change. The copy lives until the loop is done,
// as the closures require.
Record toRecord(SavedGame game) {
    Record record;
    for (const Field& field : fieldsOf(game)) record.emplace(field.key, field.codec.write());
    return record;
}

SavedGame fromRecord(const Record& record) {
    SavedGame game;
    const std::vector<Field> fields = fieldsOf(game);
    // Goes through the record and not the table, so a missing key is never noticed and its member
    // keeps its starting value.
    for (const auto& [key, value] : record) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&wanted = key](const Field& field) { return field.key == wanted; });
        if (field == fields.end()) throw DamagedSave("\"" + key + "\" is not a key of a saved game");
        // Each value is judged by its own codec alone; minNum is not compared with maxNum, for
        // example.
        if (!field->codec.read(value)) throw DamagedSave("\"" + key + "\" has an impossible value");
    }
    return game;
}

}  // namespace tarsel
