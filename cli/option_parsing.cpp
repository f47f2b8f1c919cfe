// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_parsing.h"

#include "cli/command_line.h"

#include <string>
#include <system_error>

namespace reelmend {

std::optional<std::string_view> optionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view option,
                                            std::string_view missing) {
    const std::string_view argument = arguments[i];
    if (argument == option) {
        if (i + 1 == arguments.size()) throw UsageError(std::string(missing));
        return arguments[++i];
    }
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

void requireOutputFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw UsageError("--output-dir needs a folder");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw UsageError("'" + folder.string() + "' is not an existing folder");
}

} // namespace reelmend
