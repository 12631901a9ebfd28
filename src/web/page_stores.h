#pragma once

#include "platform/local_store.h"

namespace tarsel {

/// Keeps each store as one entry of the browser's storage, named `tarsel/<name>`, holding the same JSON as
/// the desktop's file. An entry is replaced whole, so it is always one whole save.
class PageStores : public LocalStores {
public:
    std::unique_ptr<LocalStore> open(std::string_view name) override;
};

}  // namespace tarsel
