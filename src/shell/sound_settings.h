#pragma once

#include "timeline/clip.h"

namespace tarsel {

class Ads;

/// The overlay `mute_bg`, with its switches for music and effects. It holds play while it is open.
class SoundSettings {
public:
    explicit SoundSettings(Ads& ads) : ads_(ads) {}

    void setUp();
    /// The episode's sound button: opens the overlay.
    void muteFun();
    /// Shows the hosted episode's settings; without one, everything on.
    void showToggles();

private:
    Clip& overlay() const;
    void toggleMusic();
    void toggleEffects();
    void close();
    void slide(Point to, Time over);
    /// The end of either slide.
    void mutTween();

    Ads& ads_;
};

}  // namespace tarsel
