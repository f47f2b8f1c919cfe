#include "command_line.h"

#include <string>
#include <system_error>

namespace reelmend {
namespace {

constexpr std::string_view kOutputDirOption = "--output-dir";

void requireFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw UsageError("--output-dir needs a folder");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw UsageError("'" + folder.string() + "' is not an existing folder");
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" is a file name like any other; "--" makes every later argument one.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            result.inputs.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::showHelp;
            return result;
        } else if (argument == "--version") {
            result.action = CommandLine::Action::showVersion;
            return result;
        } else if (argument == "--json") {
            result.json = true;
        } else if (argument == "--quiet") {
            result.quiet = true;
        } else if (argument == kOutputDirOption) {
            if (i + 1 == arguments.size()) throw UsageError("--output-dir needs a folder");
            result.outputFolder = std::filesystem::path(arguments[++i]);
        } else if (argument.starts_with(kOutputDirOption) &&
                   argument[kOutputDirOption.size()] == '=') {
            result.outputFolder =
                std::filesystem::path(argument.substr(kOutputDirOption.size() + 1));
        } else {
            throw UsageError("unknown option '" + std::string(argument) + "'");
        }
    }
    // Checked only now, so a later --help still wins over a bad folder.
    if (result.outputFolder) requireFolder(*result.outputFolder);
    if (result.inputs.empty()) throw UsageError("no files given");
    return result;
}

std::string_view usageText() noexcept {
    return "Usage: reelmend-repair [--output-dir DIR] [--json] [--quiet] FILE...\n";
}

std::string_view helpText() noexcept {
    return "Usage: reelmend-repair [--output-dir DIR] [--json] [--quiet] FILE...\n"
           "Repairs Motion JPEG timelapse AVIs into new, fully indexed QuickTime movies.\n"
           "Each FILE.avi becomes FILE_fixed.mov, or FILE_fixed_2.mov, FILE_fixed_3.mov, ...\n"
           "when that name is taken (also when it is taken while the movie is written: an\n"
           "existing file is never replaced). The AVI itself is never changed.\n"
           "\n"
           "  --output-dir DIR  write the movies into DIR instead of beside each AVI\n"
           "  --json            print one JSON object per file instead of a line of text;\n"
           "                    a name that is not UTF-8 also comes as Base64 in\n"
           "                    \"inputBytes\" and \"outputBytes\"\n"
           "  --quiet           show no progress bar\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Ctrl-C (SIGINT), SIGTERM, SIGHUP or SIGQUIT stops the repair and removes the\n"
           "unfinished movie; a further signal does not end the tool before it is removed.\n"
           "\n"
           "Exit status: 0 when every file was repaired, 1 when any failed or a result\n"
           "could not be written to standard output, 2 for bad usage, 130 when interrupted\n"
           "(the file being repaired leaves nothing behind).\n";
}

} // namespace reelmend
