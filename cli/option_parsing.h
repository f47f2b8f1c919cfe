// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace reelmend {

// The value of "--option VALUE" or "--option=VALUE" at arguments[i], moving i past it; nullopt
// when arguments[i] is another option. Throws UsageError(missing) when VALUE is missing.
std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view option,
                                            std::string_view missing);

// Throws UsageError unless folder names an existing folder (the value of --output-dir).
void requireOutputFolder(const std::filesystem::path& folder);

} // namespace reelmend
