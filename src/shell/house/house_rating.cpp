/*
 * Counts launches in a local store and puts up a dialog once the count reaches the prompt's
 * number. `create` opens the store and must run before `reportLaunch`, which reads it. An answer
 * is stored first, then reported to the listener, and only then may the store page open.
 */
#include "shell/house/house_rating.h"

#include <algorithm>
#include <utility>

namespace tarsel {
namespace {

constexpr std::string_view launchesKey = "launches";
constexpr std::string_view answeredKey = "answered";

/// What the record holds under a key, or else zero.
template <class T>
T valueOf(const Record& record, std::string_view key) {
    const auto entry = record.find(key);
    // `get_if` yields null for a value of another type, so a mistyped entry reads as zero or false
    // and does not throw.
    const T* value = entry == record.end() ? nullptr : std::get_if<T>(&entry->second.value);
    return value ? *value : T{};
}

}  // namespace

HouseRating::HouseRating(Stage& stage, const Device& device, const Settings& settings)
    : layer_(stage), device_(device), storeLink_(settings.storeLink) {}

void HouseRating::create(const RatingPrompt& prompt, std::function<void(RatingEvent)> listener) {
    prompt_ = prompt;
    listener_ = std::move(listener);
    memory_ = device_.stores.open("ratingPrompt");
}

void HouseRating::reportLaunch() {
    const Record& known = memory_->contents();
    if (valueOf<bool>(known, answeredKey)) return;
    // Clamping before the addition keeps a damaged count from overflowing. With a threshold of 3,
    // a stored 2 becomes 3 and prompts, 900 is cut to 3 and becomes 4, and -5 becomes 1.
    const std::int64_t launches =
        std::clamp<std::int64_t>(valueOf<std::int64_t>(known, launchesKey), 0, prompt_.launches) + 1;
    remember(launchesKey, {launches});
    // Showing the prompt does not reset the count, so a player who quits without answering is
    // asked again at the next launch.
    if (launches >= prompt_.launches) layer_.answerLater([this] { showPrompt(); });
}

void HouseRating::showRatingsPageNow() {
    device_.browser.open(storeLink_);
}

void HouseRating::showPrompt() {
    Clip& dialog = layer_.show("shell/house/rating", "rating");
    dialog.child("title").setText(prompt_.title);
    dialog.child("message").setText(prompt_.message);
    const auto offer = [this, &dialog](std::string_view name, const std::string& words, RatingEvent choice) {
        dialog.child(name).child("caption").setText(words);
        dialog.child(name).arm([this, &dialog, choice] {
            dialog.remove();
            answer(choice);
        });
    };
    offer("rate_btn", prompt_.rateText, RatingEvent::RateChosen);
    offer("later_btn", prompt_.laterText, RatingEvent::LaterChosen);
    offer("never_btn", prompt_.neverText, RatingEvent::NeverChosen);
    listener_(RatingEvent::PromptDisplayed);
}

void HouseRating::answer(RatingEvent choice) {
    if (choice == RatingEvent::LaterChosen) {
        // With a threshold of 3, the prompt comes back on the third launch from here.
        remember(launchesKey, {std::int64_t{0}});
    } else {
        remember(answeredKey, {true});
    }
    listener_(choice);
    if (choice == RatingEvent::RateChosen) showRatingsPageNow();
}

void HouseRating::remember(std::string_view key, StoredValue value) {
    memory_->write(key, std::move(value));
    memory_->flush();
}

}  // namespace tarsel
