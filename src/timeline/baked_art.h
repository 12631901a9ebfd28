#pragma once

#include <cstdint>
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

protected:
    /// Whether a file of pictures holds all the bytes that its timeline counts. A host that fetches the
    /// pictures from elsewhere checks them as they come, and says yes here.
    virtual bool complete(const std::filesystem::path& pictures, std::uintmax_t bytes) const;

private:
    std::shared_ptr<const Symbol> read(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
};

}  // namespace tarsel
