#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "timeline/symbol.h"

namespace tarsel {

/// The art that `tarsel-bake` has written to a folder. Each file is read when it is first needed.
class BakedArt : public ArtLibrary {
public:
    explicit BakedArt(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const Symbol& symbol(std::string_view name) override;
    /// Lets go of each file none of whose symbols is shown, if `forgetting` is set.
    void forget(const std::unordered_set<const Symbol*>& shown) override;
    /// The names of all the symbols in the folder, in order.
    std::vector<std::string> names() const;

    /// Hears the picture files of the symbols that `forget` lets go of, while they are still there. Unset,
    /// nothing is let go: a library that several stages share hears of what only one of them shows.
    std::function<void(const std::vector<std::string>& pictureFiles)> forgetting;

protected:
    const std::filesystem::path& folder() const { return folder_; }

    /// Whether a file of pictures holds all the bytes that its timeline counts. A host that fetches the
    /// pictures from elsewhere checks them as they come, and says yes here.
    virtual bool complete(const std::filesystem::path& pictures, std::uintmax_t bytes) const;

private:
    /// What was read from one file.
    struct File {
        std::shared_ptr<const Symbol> root;
        std::vector<std::shared_ptr<const Symbol>> symbols;  ///< The root among them.
        std::string pictures;
    };
    File read(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    std::map<std::string, File, std::less<>> symbols_;
};

}  // namespace tarsel
