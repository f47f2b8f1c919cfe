// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace reelmend {

// A four-character code, compared byte for byte (case and trailing spaces matter).
class FourCC {
public:
    constexpr FourCC() = default;
    consteval FourCC(const char (&text)[5]) // NOLINT: implicit from a literal on purpose
        : bytes_{static_cast<std::uint8_t>(text[0]), static_cast<std::uint8_t>(text[1]),
                 static_cast<std::uint8_t>(text[2]), static_cast<std::uint8_t>(text[3])} {}

    static FourCC fromBytes(std::span<const std::uint8_t> bytes, std::size_t at = 0) {
        FourCC code;
        for (std::size_t i = 0; i < 4; ++i) code.bytes_[i] = bytes[at + i];
        return code;
    }

    constexpr std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }
    const std::array<std::uint8_t, 4>& bytes() const { return bytes_; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

    friend constexpr bool operator==(const FourCC&, const FourCC&) = default;

private:
    std::array<std::uint8_t, 4> bytes_{};
};

} // namespace reelmend
