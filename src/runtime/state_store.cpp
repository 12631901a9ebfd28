#include "runtime/state_store.h"

#include <utility>

namespace tarsel {

Progress::Progress() {
    // These stay shut until something else in their room unlocks them.
    for (const int locked : {12, 16, 20, 57, 58, 67, 97}) CompleteArr[Hotspot{locked}] = true;
    for (const int locked : {2, 11, 27, 30}) ICompleteArr[Inner{locked}] = true;
    LevelSelectArr[Room{1}] = true;
}

void StateStore::reset_fun() {
    auto store = std::move(so);
    *this = {};
    so = std::move(store);
}

}  // namespace tarsel
