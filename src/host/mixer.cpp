#include "host/mixer.h"

#include <SDL.h>

#include <stdexcept>

#include "host/quiet_stderr.h"

namespace tarsel {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 23 ms: short enough that a sound belongs to its tap, long enough that the mixer seldom wakes.
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;
constexpr int forever = -1;

bool openDevice() {
    const QuietStderr quiet;
    // No change of format is allowed, so the sounds are mixed as they are and the loop stays seamless.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
}

[[noreturn]] void unreadable(const std::filesystem::path& file) {
    throw std::runtime_error(file.string() + ": missing or damaged");
}

}  // namespace

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    if (state_ == State::Open) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    if (state_ == State::Untried) {
        state_ = openDevice() ? State::Open : State::Silent;
        if (state_ == State::Open) {
            Mix_AllocateChannels(effectChannels);
        } else {
            errors_ << "tarsel: no audio device; playing without sound\n";
        }
    }
    return state_ == State::Open;
}

void Mixer::play(std::string_view name) {
    if (!open()) return;
    auto& effect = effects_[std::string(name)];
    if (!effect) effect.reset(Mix_LoadWAV(fileOf(name).c_str()));
    if (!effect) unreadable(fileOf(name));
    Mix_PlayChannel(anyChannel, effect.get(), 0);
}

void Mixer::loop(std::string_view name) {
    if (!open()) return;
    music_.reset(Mix_LoadMUS(fileOf(name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0) unreadable(fileOf(name));
}

void Mixer::stopAll() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(anyChannel);
    music_.reset();
}

std::filesystem::path Mixer::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".flac");
}

}  // namespace tarsel
