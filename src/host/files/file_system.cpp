/*
 * Carries out the file operations of FileSystem with POSIX calls and std::filesystem. Reading,
 * writing and syncing each hold a descriptor in an OpenFile, which closes it however the method
 * ends, and pass their system calls to checked, which repeats an interrupted call and turns errno
 * into an exception. Nothing is kept between calls, so each method works from the path alone.
 */
#include "host/files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tarsel {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
auto checked(auto call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

// Owns one descriptor. A copy would close the same number twice, and by then it may belong to
// another file.
class OpenFile {
public:
    OpenFile(const FileSystem::Path& path, int flags)
        : descriptor_(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

std::optional<std::string> FileSystem::read(const Path& file) {
    if (!exists(file)) return std::nullopt;
    const OpenFile open(file, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 14> block;
    // A count of 0 marks the end of the file; a short read only means another round. A file of
    // 20000 bytes can come as 16384, 3616 and then 0.
    while (const auto count =
               checked([&] { return ::read(open.descriptor(), block.data(), block.size()); })) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

void FileSystem::makeFolder(const Path& folder) {
    create_directories(folder);
}

FileSystem::Path FileSystem::createUnique(const Path& prefix) {
    std::string name;
    ::close(checked([&] {
        // mkostemp writes the ending into the template itself, so a repeated attempt needs fresh
        // X's.
        name = prefix.string() + "XXXXXX";
        return ::mkostemp(name.data(), O_CLOEXEC);
    }));
    return name;
}

void FileSystem::write(const Path& file, std::string_view bytes) {
    // Without O_CREAT the file must already exist, as createUnique leaves it, and opening empties
    // it at once.
    const OpenFile open(file, O_WRONLY | O_TRUNC);
    while (!bytes.empty()) {
        // write may take fewer bytes than it is offered, so only the bytes taken are dropped.
        bytes.remove_prefix(checked([&] { return ::write(open.descriptor(), bytes.data(), bytes.size()); }));
    }
}

void FileSystem::sync(const Path& path) {
    // A folder can be opened for reading only, and fsync needs no more than that.
    const OpenFile open(path, O_RDONLY);
    checked([&] { return ::fsync(open.descriptor()); });
}

void FileSystem::rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::remove(const Path& file) {
    std::filesystem::remove(file);
}

void FileSystem::removeAbandoned(const Path& prefix, std::chrono::seconds age) {
    namespace fs = std::filesystem;
    const std::string start = prefix.filename().string();
    const auto before = fs::file_time_type::clock::now() - age;
    std::error_code listing;
    for (fs::directory_iterator entry(prefix.parent_path(), listing), end; !listing && entry != end;
         entry.increment(listing)) {
        // Another copy of the game may take a file away in the meantime.
        std::error_code error;
        // A failed query returns the earliest time there is, which would count as old; hence the
        // look at the error afterwards.
        const bool old = entry->last_write_time(error) < before && !error;
        if (old && entry->path().filename().string().starts_with(start)) fs::remove(entry->path(), error);
    }
}

}  // namespace tarsel
