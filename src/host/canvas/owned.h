#pragma once

#include <memory>

namespace tarsel {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* handle) const { Destroy(handle); }
};

/// Owns a handle of a C library, and gives it to `Destroy` at the end.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

}  // namespace tarsel
