#pragma once

#include <memory>

namespace tarsel {

class Clip;

/// A reference that may be kept: it becomes empty the moment its clip is removed from the stage.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip);  // NOLINT(google-explicit-constructor): it stands in for the clip

    Clip* get() const;
    explicit operator bool() const { return get() != nullptr; }
    /// Throws std::logic_error when empty.
    Clip& operator*() const;
    Clip* operator->() const { return &**this; }
    void reset() { clip_.reset(); }

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace tarsel
