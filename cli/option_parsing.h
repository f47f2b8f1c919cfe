// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reelmend {

class UsageError;

// What both tools read alike from their arguments.
struct CommonArguments {
    std::vector<std::filesystem::path> inputs;
    std::optional<std::filesystem::path> outputFolder;
    bool json = false;
    bool quiet = false;

    friend bool operator==(const CommonArguments&, const CommonArguments&) = default;
};

enum class ArgumentsEnd { read, help, version };

// Reads the arguments both tools share: file names ("-" is one; "--" makes every later argument
// one), -h/--help and --version (which end the reading at once), --json, --quiet and
// --output-dir. Any other option goes to toolOption(i), which reads it (moving i past a value
// it takes) or returns false for an option the tool does not know, a usage error.
ArgumentsEnd readArguments(std::span<const std::string_view> arguments, CommonArguments& common,
                           const std::function<bool(std::size_t& i)>& toolOption);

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
