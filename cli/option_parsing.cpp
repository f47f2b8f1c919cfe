// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_parsing.h"

#include "cli/command_line.h"

#include <system_error>

namespace reelmend {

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

void requireOutputFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw UsageError(tr("--output-dir needs a folder"));
    std::error_code error;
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
        if (!text.empty()) text += '\n';
        text += paragraph.translated();
    }
    return text;
}

} // namespace reelmend
