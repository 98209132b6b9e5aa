#pragma once

#include <string>
#include <string_view>

namespace vantaris {

// A UTF-8 text as Windows' wide characters, and back; a text that is not
// valid comes out empty.
std::wstring widened(std::string_view text);
std::string narrowed(std::wstring_view text);

}  // namespace vantaris
