#pragma once

#include <array>

namespace tarsel::room2 {

/// The great door's key bit, which runs on a rail between eight stops and is turned upright or flat.
/// Each gap between stops lets the bit through one way only in some of its two poses, and moving or
/// turning it in the right pose at a stop lights some of the four lamps. Lamps never go dark.
class KeyBitRail {
public:
    static constexpr int stops = 8;
    static constexpr int lamps = 4;
    /// The bit's pose: the frame of `BlockClip`.
    enum Pose { Upright = 1, Flat = 2 };

    /// Stop 1 is the right end, stop 8 the left end.
    int stop() const { return stop_; }
    Pose pose() const { return pose_; }
    bool lit(int lamp) const { return lit_.at(lamp - 1); }
    bool solved() const;

    bool canGoLeft() const;
    bool canGoRight() const;
    /// Moves a stop that way and lights what the stop lights on arrival; false if it may not go.
    bool left();
    bool right();
    /// Lights what the stop lights for the pose before the turn, then turns the bit over.
    void rotate();

    /// The x of a stop, in the lock's own coordinates.
    static int xOf(int stop);

    auto operator<=>(const KeyBitRail&) const = default;

private:
    void light(unsigned lampSet);

    int stop_ = 1;
    Pose pose_ = Upright;
    std::array<bool, lamps> lit_{};
};

}  // namespace tarsel::room2
