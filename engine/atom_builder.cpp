// SPDX-License-Identifier: GPL-3.0-or-later
#include "atom_builder.h"

#include <cassert>

namespace reelmend {

// Builds nested big-endian atoms in one buffer. Beginning an atom pushes its start offset on a
// stack and writes a zero size; ending one pops the innermost offset and patches the real size
// there. Begins and ends must therefore pair up, children inside parents, and bytes appended in
// between count towards each atom still open.
void AtomBuilder::beginAtom(FourCC type) {
    openAtoms_.push_back(buffer_.size());
    appendU32(0); // size, patched by endAtom()
    appendFourCC(type);
}

void AtomBuilder::beginFullAtom(FourCC type, std::uint8_t version, std::uint32_t flags) {
    beginAtom(type);
    appendU8(version);
    // Only the low 24 bits of flags are written; with the version byte they fill one 32-bit word.
    appendU8(static_cast<std::uint8_t>(flags >> 16));
    appendU8(static_cast<std::uint8_t>(flags >> 8));
    appendU8(static_cast<std::uint8_t>(flags));
}

void AtomBuilder::endAtom() {
    assert(!openAtoms_.empty());
    const std::size_t start = openAtoms_.back();
    openAtoms_.pop_back();
    // Counted from the size field itself, so an atom ended without content gets 8.
    const auto size = static_cast<std::uint32_t>(buffer_.size() - start);
    buffer_[start] = static_cast<std::uint8_t>(size >> 24);
    buffer_[start + 1] = static_cast<std::uint8_t>(size >> 16);
    buffer_[start + 2] = static_cast<std::uint8_t>(size >> 8);
    buffer_[start + 3] = static_cast<std::uint8_t>(size);
}

void AtomBuilder::appendU16(std::uint16_t value) {
    appendU8(static_cast<std::uint8_t>(value >> 8));
    appendU8(static_cast<std::uint8_t>(value));
}

void AtomBuilder::appendU32(std::uint32_t value) {
    appendU16(static_cast<std::uint16_t>(value >> 16));
    appendU16(static_cast<std::uint16_t>(value));
}

void AtomBuilder::appendU64(std::uint64_t value) {
    appendU32(static_cast<std::uint32_t>(value >> 32));
    appendU32(static_cast<std::uint32_t>(value));
}

void AtomBuilder::appendFourCC(FourCC code) {
    appendBytes(code.bytes());
}

void AtomBuilder::appendBytes(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

} // namespace reelmend
