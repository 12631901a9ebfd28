#pragma once

#include "platform/services.h"
#include "shell/house/layer.h"
#include "shell/settings.h"

namespace tarsel {

/// A short film about the house, which can be closed once it has played.
class HouseVideo : public VideoService {
public:
    HouseVideo(Stage& stage, const Settings& settings);

    bool supported() const override { return supported_; }
    void configure(const VideoOptions& options, std::function<void(const VideoEvent&)> listener) override;
    void request(std::string_view zone) override;
    void show(const VideoAd& ad) override;

private:
    Layer layer_;
    bool supported_;
    std::function<void(const VideoEvent&)> listener_;
    int served_ = 0;
};

}  // namespace tarsel
