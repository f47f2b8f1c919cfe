// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_parsing.h"

#include "cli/command_line.h"

#include <system_error>

namespace reelmend {

// Sorts arguments into file names, the options both tools share and those left to the tool's own
// callback, and builds the usage errors and help pieces that go with them. Reading uses one index
// that optionValue and the callback may advance, leaving it on the last argument they used, since
// the loop then steps past it. For "--output-dir out a.avi" it goes from 0 to 1 here, and the loop
// continues at 2. In the "=" form it stays put, and "--output-dir=" gives an empty value, not a
// missing one.
std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view option,
                                            const Text& missing) {
    const std::string_view argument = arguments[i];
    if (argument == option) {
        if (i + 1 == arguments.size()) throw UsageError(missing);
        return arguments[++i];
    }
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

ArgumentsEnd readArguments(std::span<const std::string_view> arguments, CommonArguments& common,
                           const std::function<bool(std::size_t& i)>& toolOption) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The size test lets "-" and an empty argument through as file names.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            common.inputs.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return ArgumentsEnd::help;
        } else if (argument == "--version") {
            return ArgumentsEnd::version;
        } else if (argument == "--json") {
            common.json = true;
        } else if (argument == "--quiet") {
            common.quiet = true;
        } else if (const auto folder = optionValue(arguments, i, "--output-dir",
                                                   tr("--output-dir needs a folder"))) {
            common.outputFolder = std::filesystem::path(*folder);
        } else if (!toolOption(i)) {
            // argument was taken before toolOption could move i, so the message names the option
            // itself.
            throw unknownOption(argument);
        }
    }
    return ArgumentsEnd::read;
}

void requireOutputFolder(const std::filesystem::path& folder) {
    // Catches "--output-dir=", which optionValue accepts as an empty value.
    if (folder.empty()) throw UsageError(tr("--output-dir needs a folder"));
    std::error_code error;
    // With an error code, a folder that cannot be examined counts as not existing and gives a
    // usage error, not a filesystem exception.
    if (!std::filesystem::is_directory(folder, error)) throw UsageError(notAFolderText(folder));
}

Text notAFolderText(const std::filesystem::path& folder) {
    return tr("'{folder}' is not an existing folder").arg("folder", folder.string());
}

UsageError unknownOption(std::string_view option) {
    return UsageError(tr("unknown option '{option}'").arg("option", option));
}

std::string tryHelpText(std::string_view tool) {
    return tr("Try '{tool} --help' for more information.").arg("tool", tool).translated();
}

std::string joinParagraphs(std::span<const Text> paragraphs) {
    std::string text;
    for (const Text& paragraph : paragraphs) {
        // Each paragraph already ends its own line, so this one newline makes the empty line
        // between two.
        if (!text.empty()) text += '\n';
        text += paragraph.translated();
    }
    return text;
}

} // namespace reelmend
