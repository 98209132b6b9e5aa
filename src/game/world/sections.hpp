#pragma once

#include <optional>
#include <string_view>

#include "world/data_stream.hpp"

namespace vantaris {

// Each scan rewinds the stream, skips to its own section of the detail block
// and stops at the first row naming `object`.

// GO: the room an object leads to.
std::optional<int> findPassage(DataStream& stream, int object);
// GET: whether the object can be picked up.
bool isPortable(DataStream& stream, int object);

enum class TextSection { Reading, Examination, Opening };
// READ, EXAM, OPEN: the text the object's row holds.
std::optional<std::string_view> findSectionText(DataStream& stream, TextSection section, int object);

}  // namespace vantaris
