/*
 * Gives a test a folder of its own under the system's temporary directory, with helpers that write
 * and read whole files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarsel {

/// A new, empty folder that goes away with all that it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tarsel-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so path_ can be set from name only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // Two owners would both remove the same folder, the first while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    // Replaces a file of the same name. The stream is a temporary, so the bytes are flushed and
    // the file closed before the path is returned.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }

    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace tarsel
