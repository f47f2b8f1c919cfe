// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "four_cc.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace reelmend {

// Writes big-endian QuickTime atoms into a growing buffer. An atom starts with a zero size that
// endAtom() patches, so sizes are never added up by hand.
class AtomBuilder {
public:
    void reserve(std::size_t bytes) { buffer_.reserve(bytes); }

    void beginAtom(FourCC type);
    void beginFullAtom(FourCC type, std::uint8_t version, std::uint32_t flags);
    void endAtom();

    void appendU8(std::uint8_t value) { buffer_.push_back(value); }
    void appendU16(std::uint16_t value);
    void appendU32(std::uint32_t value);
    void appendU64(std::uint64_t value);
    void appendFourCC(FourCC code);
    void appendBytes(std::span<const std::uint8_t> bytes);
    void appendZeros(std::size_t count) { buffer_.insert(buffer_.end(), count, 0); }

    std::size_t openAtomCount() const { return openAtoms_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return buffer_; }
    std::vector<std::uint8_t> take() { return std::move(buffer_); }

private:
    std::vector<std::uint8_t> buffer_;
    std::vector<std::size_t> openAtoms_; // start offsets of the atoms not yet ended
};

} // namespace reelmend
