#pragma once

#include <string_view>

namespace tarsel {

/// The sound library: "Button", "object", "click" and "bgSound".
class Sounds {
public:
    virtual ~Sounds() = default;
    /// Plays a sound once, alongside whatever else plays.
    virtual void play(std::string_view name) = 0;
    /// Plays a sound over and over. There is one music channel, so this replaces a loop that still plays.
    virtual void loop(std::string_view name) = 0;
    virtual void stopAll() = 0;
};

}  // namespace tarsel
