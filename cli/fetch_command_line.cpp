// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch_command_line.h"

#include "cli/command_line.h"

#include <algorithm>
#include <charconv>

namespace reelmend {
namespace {

// Turns the words after the program name into a checked FetchCommandLine and supplies the usage
// and help texts. The parser works in two stages: readArguments walks the words and calls back for
// the fetch options, then the collected values are checked together, unless help or version ended
// the walk. The port and printer name helpers serve that second stage, and bad input leaves as a
// UsageError, not as a partly filled result. A new option needs a branch in the parser and a line
// in both texts, since nothing derives one from the other.
std::uint16_t parsePort(std::string_view option, std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so
    // "990x" yields 990 and only the comparison of end refuses it. A sign or leading blank fails
    // outright, a number too large for unsigned sets error, and 65536, which fits unsigned, is
    // caught by the range test.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value == 0 ||
        value > 65535)
        throw UsageError(tr("{option} needs a port from 1 to 65535, not '{value}'")
                             .arg("option", option)
                             .arg("value", text));
    // The value is within 1 to 65535 by now, so the narrowing loses nothing.
    return static_cast<std::uint16_t>(value);
}

bool isUsablePrinterName(std::string_view name) {
    // The empty test comes first because front() on an empty view is undefined.
    return !name.empty() && name.front() != '-' &&
           std::none_of(name.begin(), name.end(), [](char c) {
               // Plain char may be signed. Without the cast a byte such as 0xC3 would be -61, pass
               // for a control character and rule out names with letters outside ASCII.
               const auto byte = static_cast<unsigned char>(c);
               return byte <= 0x20 || byte == 0x7f || c == '/';
           });
}

} // namespace

FetchCommandLine parseFetchCommandLine(std::span<const std::string_view> arguments) {
    FetchCommandLine result;
    // Collected rather than set at once, so that a second action can be noticed after the walk
    // instead of silently replacing the first.
    std::vector<FetchCommandLine::Action> actions;
    // These stay raw text until the walk is over, so "--ftps-port 0 --help" shows the help instead
    // of failing on the port. A repeated option replaces its earlier value, and only the last one
    // is checked.
    std::optional<std::string_view> ftpsPort;
    std::optional<std::string_view> mqttPort;
    std::optional<std::string_view> frameRate;
    const ArgumentsEnd end = readArguments(arguments, result, [&](std::size_t& i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list") {
            actions.push_back(FetchCommandLine::Action::list);
        } else if (argument == "--watch") {
            actions.push_back(FetchCommandLine::Action::watch);
        } else if (argument == "--discover") {
            actions.push_back(FetchCommandLine::Action::discover);
        } else if (argument == "--delete-after") {
            result.deleteAfter = true;
        } else if (argument == "--trust") {
            result.trust = true;
        } else if (const auto file = optionValue(arguments, i, "--access-code-file",
                                                 tr("--access-code-file needs a file"))) {
            result.accessCodeFile = std::filesystem::path(*file);
        } else if (const auto port =
                       optionValue(arguments, i, "--ftps-port", tr("--ftps-port needs a port"))) {
            ftpsPort = port;
        } else if (const auto reportPort =
                       optionValue(arguments, i, "--mqtt-port", tr("--mqtt-port needs a port"))) {
            mqttPort = reportPort;
        } else if (const auto rate = optionValue(arguments, i, "--frame-rate",
                                                 tr("--frame-rate needs a rate"))) {
            frameRate = rate;
        } else {
            // False tells readArguments that this is none of the fetch options.
            return false;
        }
        return true;
    });
    // Help and version skip all the checks below, so the result may hold unchecked values and no
    // printers; callers must look at action before using the rest.
    if (end != ArgumentsEnd::read) {
        result.action = end == ArgumentsEnd::help ? FetchCommandLine::Action::showHelp
                                                  : FetchCommandLine::Action::showVersion;
        return result;
    }
    // This counts occurrences, not different options, so "--list --list" is refused as well.
    if (actions.size() > 1)
        throw UsageError(tr("give only one of --list, --watch and --discover"));
    if (!actions.empty()) result.action = actions.front();
    if (result.outputFolder) requireOutputFolder(*result.outputFolder);
    if (ftpsPort) result.ftpsPort = parsePort("--ftps-port", *ftpsPort);
    if (mqttPort) result.mqttPort = parsePort("--mqtt-port", *mqttPort);
    if (frameRate) result.frameRate = frameRateOption(*frameRate);
    for (const auto& printer : result.inputs)
        if (!isUsablePrinterName(printer.native()))
            throw UsageError(
                tr("'{printer}' is not a printer's name or address").arg("printer", printer.native()));
    // This depends on the action settled above, so it must stay after that assignment.
    const bool printersOptional = result.action == FetchCommandLine::Action::discover ||
                                  result.action == FetchCommandLine::Action::watch;
    if (result.inputs.empty() && !printersOptional) throw UsageError(tr("no printer given"));
    return result;
}

// Serves both as the reminder after a usage error and as the head of the full help.
std::string fetchUsageText() {
    // TRANSLATORS: The options stay as they are; the words in capitals name what the user
    // gives, as the help below explains them. The later lines line up under the tool's name.
    return tr("Usage: reelmend-fetch [--list | --watch | --discover] [--delete-after]\n"
              "                      [--trust] [--access-code-file FILE] [--output-dir DIR]\n"
              "                      [--json] [--quiet] [--ftps-port N] [--mqtt-port N]\n"
              "                      [--frame-rate RATE] PRINTER...\n")
        .translated();
}

std::string fetchHelpText() {
    // Each paragraph is a Text of its own, so a change to one leaves the translations of the
    // others valid. The default ports are written out by hand and must follow the initial values
    // in FetchCommandLine.
    const Text paragraphs[] = {
        tr("Fetches the timelapses from each PRINTER's card over the network (a host name\n"
           "or IP address) and repairs each AVI into a movie beside it, as reelmend-repair\n"
           "does: video.avi becomes video.avi, an exact copy, and video_fixed.mov. An MP4\n"
           "on the card is fetched as it is. A timelapse fetched before is not fetched\n"
           "again, one still recording is left alone, and a local file is never replaced.\n"
           "When the printer reports that its last print ended, that print's timelapse is\n"
           "named after it.\n"),
        // TRANSLATORS: The options stay as they are; their explanations start in the 26th
        // column.
        tr("  --list                  list each card's timelapses and fetch nothing\n"
           "  --delete-after          delete each timelapse from the card once its copy\n"
           "                          and movie are complete\n"
           "  --trust                 trust a printer seen for the first time\n"
           "  --watch                 keep running, fetching each print's timelapse when\n"
           "                          it ends\n"
           "  --discover              list the printers that announce themselves on the\n"
           "                          network for 5 seconds\n"
           "  --access-code-file FILE read the access code from FILE's first line\n"
           "  --output-dir DIR        write into DIR instead of the current folder\n"
           "  --json                  print one JSON object per line instead of text\n"
           "  --quiet                 show no progress bar\n"
           "  --ftps-port N           the card's port (default 990), for a port forward\n"
           "  --mqtt-port N           the reports' port (default 8883), for a port forward\n"
           "  --frame-rate RATE       give the movies this frame rate\n"
           "  -h, --help              show this help and exit\n"
           "  --version               show the version and exit\n"),
        tr("The access code is the one the printer shows on its screen, in its network\n"
           "settings. It comes from --access-code-file, whose FILE only its owner may\n"
           "read, from the environment variable REELMEND_ACCESS_CODE, or from a prompt on\n"
           "a terminal; never from an argument.\n"),
        tr("A printer is trusted by its key, as ssh trusts hosts: the first time, the tool\n"
           "shows the printer's serial and key and fetches nothing unless --trust is\n"
           "given. A printer that later shows another key is refused.\n"),
        tr("Exit status: 0 when everything was fetched (a timelapse still recording is no\n"
           "failure), 1 when anything failed, 2 for bad usage or no access code, 130 when\n"
           "interrupted.\n"),
    };
    return fetchUsageText() + joinParagraphs(paragraphs);
}

} // namespace reelmend
