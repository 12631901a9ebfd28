#pragma once

namespace tarsel::room4 {

/// The time switch on the tall cabinet: an hour wheel and a minute wheel, each with ten settings, moved
/// one step a press by an up and a down button. Neither wraps: a press at either end moves nothing.
class TimeSwitch {
public:
    static constexpr int settings = 10;

    /// In the order of the buttons `u1` .. `u4`.
    enum class Press { HourUp, HourDown, MinuteUp, MinuteDown };

    /// Settings count from 1: hour setting h shows h o'clock, minute setting m shows 5 m minutes.
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    void press(Press press);
    /// 10:35.
    bool atThrowTime() const { return hour_ == 10 && minute_ == 7; }

private:
    int hour_ = 1;
    int minute_ = 1;
};

}  // namespace tarsel::room4
