#pragma once

namespace tarsel::room5 {

/// The carillon's order: six bells to be struck as the tune struck them. Three lamps count the right
/// strikes: half lit for the first three, fully lit for the last three. A wrong bell puts them all out,
/// and the order starts again with the next strike.
class Peal {
public:
    static constexpr int bellCount = 6;
    static constexpr int lampCount = 3;

    enum class Lamp { Dark = 1, Half, Full };  ///< Each is the lamp's frame.

    /// Bells are numbered from 1, the largest on the left.
    void strike(int bell);
    Lamp lamp(int k) const;
    bool rung() const { return right_ == bellCount; }

    bool operator==(const Peal&) const = default;

private:
    int right_ = 0;  ///< Right strikes in a row.
};

}  // namespace tarsel::room5
