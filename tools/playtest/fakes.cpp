/*
 * Keeps saves in memory: a store works on its own copy of a named record, and writes reach the
 * shared map, where the next open finds them, only by a flush.
 */
#include "playtest/fakes.h"

namespace tarsel::playtest {
namespace {

class MemoryStore : public LocalStore {
public:
    MemoryStore(Record& flushed, std::vector<std::string>& damage)
        : flushed_(flushed), damage_(damage), contents_(flushed) {}

    const Record& contents() const override { return contents_; }
    void write(std::string_view key, StoredValue value) override {
        contents_.insert_or_assign(std::string{key}, std::move(value));
    }
    void flush() override { flushed_ = contents_; }
    void clear() override {
        contents_.clear();
        flush();
    }
    void setAside(std::string_view why) override {
        damage_.emplace_back(why);
        clear();
    }

private:
    Record& flushed_;
    std::vector<std::string>& damage_;
    Record contents_;
};

}  // namespace

std::unique_ptr<LocalStore> MemoryStores::open(std::string_view name) {
    // A name seen first gets an empty record. The reference stays good as names are added, since
    // std::map never moves its entries.
    return std::make_unique<MemoryStore>(flushed[std::string{name}], damage);
}

}  // namespace tarsel::playtest
