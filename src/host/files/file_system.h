#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarsel {

/// The file operations that a store is made of. Each throws std::system_error when it fails; the tests
/// override them to make that happen.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(const Path& file);
    virtual void makeFolder(const Path& folder);
    /// Makes an empty file whose name is `prefix` and an ending that no other file has.
    virtual Path createUnique(const Path& prefix);
    virtual void write(const Path& file, std::string_view bytes);
    /// Returns once a file or a folder is on the disk.
    virtual void sync(const Path& path);
    /// Replaces `to`, if it exists, in one step.
    virtual void rename(const Path& from, const Path& to);
    /// Does nothing when there is no such file.
    virtual void remove(const Path& file);
    /// Removes the files whose names start with `prefix` and that nothing has written to for `age`, as far as
    /// it can, and never throws.
    virtual void removeAbandoned(const Path& prefix, std::chrono::seconds age);
};

}  // namespace tarsel
