#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace blindspot {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when the byte
// there starts none (a stray continuation byte, an overlong form, a surrogate, a cut-off
// sequence).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);

// Text from outside (a script line, a flag) made safe to show on a terminal: control
// characters and bytes that are not UTF-8 appear as \xNN, so no escape sequence reaches it.
std::string printable(std::string_view text);

}  // namespace blindspot
