#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarsel {

/// Nothing, a Boolean, a whole number, a real number, a text or a list.
struct StoredValue {
    using List = std::vector<StoredValue>;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List> value;

    bool operator==(const StoredValue&) const = default;
};

using Record = std::map<std::string, StoredValue, std::less<>>;

/// A record that outlives the app. Failures are reported by the store itself and never stop play.
class LocalStore {
public:
    virtual ~LocalStore() = default;
    virtual const Record& contents() const = 0;
    /// Changes a key in memory, until the next `flush`.
    virtual void write(std::string_view key, StoredValue value) = 0;
    /// Puts the contents on disk, all or nothing.
    virtual void flush() = 0;
    /// Removes every key, on disk too.
    virtual void clear() = 0;
    /// Keeps damaged contents under another name, says why, and leaves the store empty.
    virtual void setAside(std::string_view why) = 0;
};

class LocalStores {
public:
    virtual ~LocalStores() = default;
    virtual std::unique_ptr<LocalStore> open(std::string_view name) = 0;
};

}  // namespace tarsel
