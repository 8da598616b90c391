#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace veskora {

// The text of the value at a dotted path ("story.event", "choices.0") of a state written as
// JSON text, or none when the path leads nowhere: `until` asks for it on every frame it waits,
// and only the value found is worth reading into JSON.
std::optional<std::string_view> textAtPath(std::string_view json, const std::string& path);

}  // namespace veskora
