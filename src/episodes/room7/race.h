#pragma once

#include <vector>

namespace tarsel::room7 {

/// The clockwork race's rules. Cars come in cycles of six, one of each kind in a random order, and the
/// player answers them in the order they came, each by its kind's button once it has crossed the line.
class Race {
public:
    static constexpr int kinds = 6;
    /// No more right presses than this can be asked for, so later cars are not kept.
    static constexpr int recorded = 8;

    enum class Press { Right, Wrong };

    /// The lane of a kind: 1 and 2 on the right, 3 and 4 in the middle, 5 and 6 on the left.
    static int laneX(int kind);

    /// The kind of the next car. `random` lies in [0, 1).
    int draw(double random);
    int carsCome() const { return come_; }
    /// The car, counted from 1, that the next press answers.
    int nextAnswer() const { return presses_ + 1; }
    /// A press on a kind's button, while the car that it answers has or has not crossed the line.
    Press press(int kind, bool crossed);

private:
    std::vector<int> RanNumArr{1, 2, 3, 4, 5, 6};
    std::vector<int> CarNumArr;
    int come_ = 0;
    int presses_ = 0;
};

}  // namespace tarsel::room7
