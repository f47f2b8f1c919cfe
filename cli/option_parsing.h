// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace reelmend {

class UsageError;

// The value of "--option VALUE" or "--option=VALUE" at arguments[i], moving i past it; nullopt
// when arguments[i] is another option. Throws UsageError(missing) when VALUE is missing.
std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view option,
                                            const Text& missing);

// Throws UsageError unless folder names an existing folder (the value of --output-dir).
void requireOutputFolder(const std::filesystem::path& folder);

// "'FOLDER' is not an existing folder"
Text notAFolderText(const std::filesystem::path& folder);
// The error for an option neither tool knows.
UsageError unknownOption(std::string_view option);

// "Try 'TOOL --help' for more information.", after the usage for bad usage.
std::string tryHelpText(std::string_view tool);

// The paragraphs of a help text, each ending in a newline, with an empty line between two.
std::string joinParagraphs(std::span<const Text> paragraphs);

} // namespace reelmend
