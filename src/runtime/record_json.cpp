/*
 * Converts a record to compact JSON text and back. Writing accepts whatever a `StoredValue` holds,
 * while reading is strict: a single value that cannot be stored rejects the whole text, so a
 * caller never gets half a record. Both directions walk nested lists by recursion, and only
 * reading limits the depth.
 */
#include "runtime/record_json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace tarsel {
namespace {

using Json = nlohmann::json;

/// No save nests its lists this deep, and a damaged one must not exhaust the stack.
constexpr int deepestList = 16;

Json encode(const StoredValue& stored) {
    return std::visit(
        []<class T>(const T& value) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, StoredValue::List>) {
                Json list = Json::array();
                for (const StoredValue& element : value) list.push_back(encode(element));
                return list;
            } else {
                return value;
            }
        },
        stored.value);
}

/// Returns whether `json` is something that can be stored.
bool decode(const Json& json, StoredValue& stored, int depth) {
    // Integers and floats are kept apart, so a number comes back as the type it was written as.
    if (json.is_boolean()) {
        stored.value = json.get<bool>();
    } else if (json.is_number_integer()) {
        stored.value = json.get<std::int64_t>();
        // The parser also yields unsigned numbers. 9223372036854775808 is one more than the signed
        // type holds, so it is refused rather than wrapped to a negative.
        return !json.is_number_unsigned() ||
               json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    } else if (json.is_number_float()) {
        stored.value = json.get<double>();
    } else if (json.is_string()) {
        stored.value = json.get<std::string>();
    } else if (json.is_array() && depth < deepestList) {
        // Depth counts from 0, so sixteen nested lists pass and a seventeenth falls through to the
        // refusal below.
        auto& list = stored.value.emplace<StoredValue::List>();
        for (const Json& element : json) {
            if (!decode(element, list.emplace_back(), depth + 1)) return false;
        }
    } else {
        // Null is accepted and leaves `stored` as it was constructed; an object is refused.
        return json.is_null();
    }
    return true;
}

}  // namespace

std::string toJson(const Record& record) {
    Json object = Json::object();
    for (const auto& [key, value] : record) object[key] = encode(value);
    // With `replace`, invalid UTF-8 in a string becomes a replacement character; the default
    // handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Record> recordFromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and
    // fails the next test.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Record record;
    for (const auto& [key, value] : object.items()) {
        if (!decode(value, record[key], 0)) return std::nullopt;
    }
    return record;
}

}  // namespace tarsel
