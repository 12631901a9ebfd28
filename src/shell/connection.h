#pragma once

#include "timeline/clip.h"

namespace tarsel {

class Ads;

/// From the select page on, the game needs a network: without one, the pop-up `popUp` holds play.
class Connection {
public:
    explicit Connection(Ads& ads) : ads_(ads) {}

    /// Hides the pop-up and arms its button.
    void setUp();
    /// Looks at the network interfaces, and holds or resumes play to match.
    void isConnectionOn();

private:
    Clip& popUp() const;
    void found();
    void lost();
    void quit();

    Ads& ads_;
    bool hasWifi = false;  ///< Some interface was active at the last check that could tell.
};

}  // namespace tarsel
