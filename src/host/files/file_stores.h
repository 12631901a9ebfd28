#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "host/files/file_system.h"
#include "platform/local_store.h"

namespace tarsel {

/// Keeps each store as `<name>.json` in one folder, which is made at the first flush.
///
/// Whatever fails, and however many copies of the game run, a file is always one whole save.
class FileStores : public LocalStores {
public:
    /// Each failure is one line on `errors`.
    FileStores(std::filesystem::path folder, std::ostream& errors,
               std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>())
        : folder_(std::move(folder)), errors_(errors), files_(std::move(files)) {}

    std::unique_ptr<LocalStore> open(std::string_view name) override;

private:
    std::filesystem::path folder_;
    std::ostream& errors_;
    std::shared_ptr<FileSystem> files_;
};

/// Where saves live by default: `tarsel` in the XDG data folder. Throws std::runtime_error without a home.
std::filesystem::path defaultDataFolder();

}  // namespace tarsel
