/*
 * Plays the bundled sounds on an SDL driver chosen by name and checks what SDL_mixer and the
 * errors stream report. The mixer is built with the fixture, before a test body runs, so the
 * driver named in the body can count only because the device is opened by a later call.
 */
#include "host/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <span>
#include <sstream>

#include "host/files/assets.h"

namespace tarsel {
namespace {

class MixerTest : public testing::Test {
protected:
    // The override priority lets the name win over an SDL_AUDIODRIVER set in the environment.
    static void useDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    std::ostringstream errors;
    Mixer mixer{Assets::find().sounds(), errors};
};

TEST_F(MixerTest, PlaysEachSoundUntilAllAreStopped) {
    useDriver("dummy");
    mixer.loop("bgSound");
    for (const char* effect : {"Button", "click", "object"}) mixer.play(effect);
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer.stopAll();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_THAT([this] { mixer.play("bell"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bell.flac")));
}

TEST_F(MixerTest, SaysOnceThatThereIsNoDeviceAndPlaysOn) {
    useDriver("none of ours");
    mixer.play("Button");
    mixer.loop("bgSound");
    mixer.stopAll();
    EXPECT_EQ(errors.str(), "tarsel: no audio device; playing without sound\n");
}

TEST_F(MixerTest, TheMusicIsLongAndItsEndRunsSmoothlyIntoItsStart) {
    useDriver("dummy");
    // Mix_LoadWAV converts to the format of the open device, so this has to come before the load.
    ASSERT_TRUE(mixer.open());
    const Owned<Mix_Chunk, Mix_FreeChunk> music{
        Mix_LoadWAV((Assets::find().sounds() / "bgSound.flac").c_str())};
    ASSERT_TRUE(music);
    const std::span samples(reinterpret_cast<const std::array<Sint16, 2>*>(music->abuf), music->alen / 4);
    EXPECT_GE(samples.size(), 45U * 44100);

    // A click is a sudden bend in the wave: none at the seam may stand out from those just before it.
    for (const int channel : {0, 1}) {
        const auto at = [&](int index) {
            // Adding the size first makes a negative index count from the end: -1 gives the last
            // frame.
            return samples[(samples.size() + index) % samples.size()][channel];
        };
        // The second difference is 0 on a straight line (0, 10, 20) and 20 at a peak (0, 10, 0).
        // bend(-1) and bend(0) are the two that reach across the seam; the loop below stops at -2,
        // which still reads only frames before it.
        const auto bend = [&](int index) { return std::abs(at(index - 1) - 2 * at(index) + at(index + 1)); };
        int usual = 0;
        for (int index = -500; index < -1; ++index) usual = std::max(usual, bend(index));
        EXPECT_LE(std::max(bend(-1), bend(0)), 2 * usual);
    }
}

}  // namespace
}  // namespace tarsel
