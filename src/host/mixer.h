#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "host/canvas/owned.h"
#include "platform/sounds.h"

namespace tarsel {

/// Plays the sounds of a folder. Playing one that is missing or damaged throws std::runtime_error.
class Mixer : public Sounds {
public:
    Mixer(std::filesystem::path folder, std::ostream& errors) : folder_(std::move(folder)), errors_(errors) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    /// Opens the audio device, unless that has been tried; the first sound does so too. Without a device it
    /// says so once, and stays silent. Returns whether there is one.
    bool open();

    void play(std::string_view name) override;
    void loop(std::string_view name) override;
    void stopAll() override;

private:
    enum class State { Untried, Open, Silent };

    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
    std::ostream& errors_;
    State state_ = State::Untried;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace tarsel
