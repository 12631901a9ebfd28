#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/local_store.h"

namespace tarsel {

/// A record as one JSON object, on one line.
std::string toJson(const Record& record);

/// Nothing unless the whole text is one JSON object whose values a record can hold.
std::optional<Record> recordFromJson(std::string_view text);

}  // namespace tarsel
