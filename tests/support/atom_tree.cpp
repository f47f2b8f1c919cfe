// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/atom_tree.h"

#include <set>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Containers and how many bytes of their own come before the first child.
std::size_t childrenStart(const std::string& type) {
    // These have nothing of their own after the 8-byte size and type. The 0 returned for other
    // types can never be a real start, so walk takes it as a sign not to descend.
    static const std::set<std::string> plain = {"moov", "trak", "mdia", "minf", "dinf", "stbl"};
    if (plain.count(type)) return 8;
    if (type == "dref" || type == "stsd") return 16; // full atom header + entry count
    return 0;
}

void walk(const Bytes& file, std::size_t pos, std::size_t end, const std::string& prefix,
          std::vector<AtomEntry>& out) {
    while (pos + 8 <= end) {
        std::uint64_t size = readU32BE(file, pos);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        // A 32-bit size of 1 means that the real size follows the type as 64 bits.
        if (size == 1) size = readU64BE(file, pos + 8);
        // A size below 8 would not even cover the header, and 0 would keep pos in place forever.
        if (size < 8 || pos + size > end)
            throw std::runtime_error("bad atom size at " + std::to_string(pos));
        const std::string path = prefix.empty() ? type : prefix + "/" + type;
        out.push_back({path, pos, size});
        if (const std::size_t start = childrenStart(type))
            walk(file, pos + start, pos + static_cast<std::size_t>(size), path, out);
        pos += static_cast<std::size_t>(size);
    }
}

} // namespace

std::vector<AtomEntry> atomTree(const Bytes& file) {
    std::vector<AtomEntry> atoms;
    walk(file, 0, file.size(), "", atoms);
    return atoms;
}

AtomEntry findAtom(const Bytes& file, const std::string& path) {
    // Parents come before their children in file order, so when several atoms share a path, such
    // as two tracks, the first one is returned.
    for (const AtomEntry& atom : atomTree(file))
        if (atom.path == path) return atom;
    throw std::runtime_error("no atom " + path);
}

} // namespace reelmend::test
