#pragma once

#include <string>
#include <vector>

#include "runtime/numbers.h"

namespace tarsel {

class GameClip;
class Library;

/// The window that shows one held item large, on a page of its own.
class ItemWindow {
public:
    explicit ItemWindow(GameClip& game) : game_(game) {}

    bool isOpen() const;
    /// Whether the page on show is that item's.
    bool shows(Item shown) const;
    /// Whether a tap on the item is meant for its page just now, and so does not select it.
    bool claims(Item tapped) const;
    /// Shows the page of an item that it claims, unless another page is open.
    void open(Item tapped);
    /// The library symbols that `open` would show for a tap on the item just now, the page's first, or none.
    std::vector<std::string> symbolsFor(Item tapped) const;
    /// Closes the window; the close-up behind it is the target of items again.
    void btnClosedFun();

private:
    GameClip& game_;
};

/// Adds the code of the clips on the window's pages.
void addWindowPages(Library& library);

}  // namespace tarsel
