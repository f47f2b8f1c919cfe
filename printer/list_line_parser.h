// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/card_entry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace reelmend {

// Reads one line of an FTP LIST answer in the Unix form printers use:
//   -rw-r--r--    1 0        0        12345678 Dec 17 10:00 video_2026-12-17_10-00-00.avi
// with "Mon DD HH:MM" for recent files and "Mon DD YYYY" for older ones. The name is everything
// after the single space that follows the time, so it may hold spaces; a link's "-> target" is
// not split off (links are Type::other and never fetched). Nothing for a line of any other
// shape ("total 12", an empty line, garbage): a listing is outside input.
std::optional<CardEntry> parseListLine(std::string_view line);

// Every entry of a whole LIST answer, lines parted by "\r\n" or "\n"; "." and ".." are left out.
std::vector<CardEntry> parseListing(std::string_view listing);

} // namespace reelmend
