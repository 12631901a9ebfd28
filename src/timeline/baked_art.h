#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "timeline/symbol.h"

namespace tarsel {

/// The art that `tarsel-bake` has written to a folder. Each file is read when it is first needed.
class BakedArt : public ArtLibrary {
public:
    explicit BakedArt(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const Symbol& symbol(std::string_view name) override;
    /// The names of all the symbols in the folder, in order.
    std::vector<std::string> names() const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
};

}  // namespace tarsel
