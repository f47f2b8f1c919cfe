// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/bytes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace reelmend::test {

// One atom of a QuickTime file, found by walking the known container atoms.
struct AtomEntry {
    std::string path; // "moov/trak/tkhd"
    std::size_t offset = 0;
    std::uint64_t size = 0;
};

std::vector<AtomEntry> atomTree(const Bytes& file);
// The atom at path; throws when there is none.
AtomEntry findAtom(const Bytes& file, const std::string& path);

} // namespace reelmend::test
