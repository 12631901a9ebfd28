#include "host/files/file_stores.h"

#include <cstdlib>
#include <system_error>

#include "runtime/record_json.h"

namespace tarsel {
namespace {

using Path = std::filesystem::path;

constexpr std::string_view newEnding = ".new-";
/// A save takes milliseconds; a new file that has not been written to for this long was left by a copy of the
/// game that died in the middle of a save.
constexpr std::chrono::minutes abandoned{1};

class FileStore : public LocalStore {
public:
    FileStore(Path file, std::ostream& errors, std::shared_ptr<FileSystem> files)
        : file_(std::move(file)), errors_(errors), files_(std::move(files)) {
        files_->removeAbandoned(Path(file_) += newEnding, abandoned);
        load();
    }

    const Record& contents() const override { return contents_; }

    void write(std::string_view key, StoredValue value) override {
        contents_.insert_or_assign(std::string(key), std::move(value));
    }

    void flush() override {
        try {
            files_->makeFolder(file_.parent_path());
            if (mustKeepFile_) moveAside();
            withNewFile(newEnding, [this](const Path& temporary) {
                files_->write(temporary, toJson(contents_) + '\n');
                files_->sync(temporary);
                files_->rename(temporary, file_);
            });
            files_->sync(file_.parent_path());
        } catch (const std::system_error& error) {
            report("cannot be saved: " + error.code().message());
        }
    }

    void clear() override {
        contents_.clear();
        flush();
    }

    void setAside(std::string_view why) override {
        // Made first, because `why` may point into the contents.
        const std::string damage = "is damaged (" + std::string(why) + ")";
        contents_.clear();
        mustKeepFile_ = true;
        try {
            const auto kept = moveAside();
            report(kept ? damage + "; kept as " + kept->filename().string() : damage);
        } catch (const std::system_error& error) {
            report(damage + " and cannot be set aside: " + error.code().message());
        }
    }

private:
    void load() {
        try {
            const auto text = files_->read(file_);
            if (!text) return;
            if (auto record = recordFromJson(*text)) {
                contents_ = std::move(*record);
            } else {
                setAside("not a saved game");
            }
        } catch (const std::system_error& error) {
            // It may be a good save that can be read again later, so it stays until a flush needs its name.
            mustKeepFile_ = true;
            report("cannot be read: " + error.code().message());
        }
    }

    /// Gives the file a name that nothing else has, and returns that; nothing if the file is not there.
    std::optional<Path> moveAside() {
        std::optional<Path> kept;
        try {
            withNewFile(".damaged-", [&](const Path& aside) {
                files_->rename(file_, aside);
                kept = aside;
            });
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::no_such_file_or_directory) throw;
        }
        mustKeepFile_ = false;
        return kept;
    }

    /// Makes a file beside the store's for `use`, and takes it away again if that fails.
    void withNewFile(std::string_view ending, const auto& use) {
        const Path made = files_->createUnique(Path(file_) += ending);
        try {
            use(made);
        } catch (const std::system_error&) {
            files_->remove(made);
            throw;
        }
    }

    void report(const std::string& what) { errors_ << "tarsel: " + file_.string() + " " + what + "\n"; }

    Path file_;
    std::ostream& errors_;
    std::shared_ptr<FileSystem> files_;
    Record contents_;
    bool mustKeepFile_ = false;  ///< The file holds something that was not loaded, and must not be replaced.
};

}  // namespace

std::unique_ptr<LocalStore> FileStores::open(std::string_view name) {
    return std::make_unique<FileStore>(folder_ / (std::string(name) + ".json"), errors_, files_);
}

Path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && Path(data).is_absolute()) return Path(data) / "tarsel";
    const char* home = std::getenv("HOME");
    if (home && *home) return Path(home) / ".local/share/tarsel";
    throw std::runtime_error("there is no home folder to save in: give --data-dir");
}

}  // namespace tarsel
