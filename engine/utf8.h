// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace reelmend {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none
// there (an empty text, a stray continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF, or a sequence cut short). Names and texts from outside are checked with it.
std::size_t utf8SequenceLength(std::string_view text);

// The code point of a sequence utf8SequenceLength accepted, given exactly.
char32_t utf8CodePoint(std::string_view sequence);

} // namespace reelmend
