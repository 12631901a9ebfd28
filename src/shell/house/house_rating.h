#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services.h"
#include "shell/device.h"
#include "shell/house/layer.h"
#include "shell/settings.h"

namespace tarsel {

/// Asks for a rating once the game has been launched often enough; it counts neither days nor events.
/// "Later" starts the count again, and either other answer is final.
class HouseRating : public RatingService {
public:
    HouseRating(Stage& stage, const Device& device, const Settings& settings);

    bool supported() const override { return !storeLink_.empty(); }
    void create(const RatingPrompt& prompt, std::function<void(RatingEvent)> listener) override;
    void reportLaunch() override;
    void showRatingsPageNow() override;

private:
    void showPrompt();
    void answer(RatingEvent choice);
    void remember(std::string_view key, StoredValue value);

    Layer layer_;
    Device device_;
    std::string storeLink_;
    RatingPrompt prompt_;
    std::function<void(RatingEvent)> listener_;
    std::unique_ptr<LocalStore> memory_;
};

}  // namespace tarsel
