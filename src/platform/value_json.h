#pragma once
#include <optional>
#include <string>

#include "runtime/value.h"

namespace veskora::platform {

// Appends a value as JSON text, straight from the value: absent array entries as null,
// record entries holding absent left out (of a repeated key the first counts), bytes as
// {"$bytes": "<base64>"}, numbers that are not finite as {"$number": "NaN"} (JSON has no
// spelling for them), records in their order, broken UTF-8 replaced by U+FFFD.
void appendJson(std::string& out, const rt::Value& value);

// JSON text read straight into a value, the inverse of appendJson; none when the text is not
// JSON, or holds a malformed $bytes or $number, or nests deeper than any store does.
// A null array entry reads as absent (the game never stores null in an array); a null
// record entry stays null. Of a repeated key the first counts, as in a record.
std::optional<rt::Value> parseJson(const std::string& text);

}  // namespace veskora::platform
