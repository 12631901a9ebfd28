#include "web/page_stores.h"

#include <string>

#include "runtime/record_json.h"
#include "web/page_calls.h"

namespace tarsel {
namespace {

class PageStore : public LocalStore {
public:
    explicit PageStore(std::string key) : key_(std::move(key)) { load(); }

    const Record& contents() const override { return contents_; }

    void write(std::string_view key, StoredValue value) override {
        contents_.insert_or_assign(std::string(key), std::move(value));
    }

    void flush() override {
        if (mustKeepEntry_ && !moveAside()) return;
        const auto done = page::answer(tarsel_store_set(key_.c_str(), (toJson(contents_) + '\n').c_str()));
        if (!done.ok) report("cannot be saved: " + done.why);
    }

    void clear() override {
        contents_.clear();
        flush();
    }

    void setAside(std::string_view why) override {
        // Made first, because `why` may point into the contents.
        const std::string damage = "is damaged (" + std::string(why) + ")";
        contents_.clear();
        mustKeepEntry_ = true;
        if (const auto kept = moveAside(damage))
            report(kept->empty() ? damage : damage + "; kept as " + *kept);
    }

private:
    void load() {
        const auto text = page::answer(tarsel_store_get(key_.c_str()));
        if (!text.ok) {
            // It may be a good save that can be read again later, so it stays until a flush needs its name.
            mustKeepEntry_ = true;
            report("cannot be read: " + text.why);
        } else if (text.text) {
            if (auto record = recordFromJson(*text.text)) {
                contents_ = std::move(*record);
            } else {
                setAside("not a saved game");
            }
        }
    }

    /// Gives the entry a name that nothing else has. Returns that, or an empty name when there was no
    /// entry; nothing when it failed, which it has reported.
    std::optional<std::string> moveAside(const std::string& damage = "") {
        const auto moved = page::answer(tarsel_store_set_aside(key_.c_str()));
        if (!moved.ok) {
            report((damage.empty() ? "cannot be set aside" : damage + " and cannot be set aside") + ": " +
                   moved.why);
            return std::nullopt;
        }
        mustKeepEntry_ = false;
        return moved.text.value_or("");
    }

    void report(const std::string& what) { tarsel_log(1, ("tarsel: " + key_ + " " + what).c_str()); }

    std::string key_;
    Record contents_;
    bool mustKeepEntry_ =
        false;  ///< The entry holds something that was not loaded, and must not be replaced.
};

}  // namespace

std::unique_ptr<LocalStore> PageStores::open(std::string_view name) {
    return std::make_unique<PageStore>("tarsel/" + std::string(name));
}

}  // namespace tarsel
