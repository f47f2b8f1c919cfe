// SPDX-License-Identifier: GPL-3.0-or-later
#include "printers_conf.h"

namespace reelmend {
namespace {

// Parses printers.conf in one pass, cutting a line at a time off the front of the text, and stops
// at the first problem with a translated message. A section line adds a printer, and the settings
// after it fill in the last one added. Required settings are checked only after the whole text is
// read. An empty text gives an empty list, not an error.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::filesystem::path expandHome(std::string_view value, const std::filesystem::path& home) {
    // Both characters are cut off, since joining home with a path that starts with "/" would
    // discard home. A lone "~" or "~name/" is kept as written.
    if (value.starts_with("~/")) return home / std::string(value.substr(2));
    return std::filesystem::path(std::string(value));
}

} // namespace

std::variant<std::vector<ConfiguredPrinter>, Text> parsePrintersConf(std::string_view text,
                                                                     const std::filesystem::path& home) {
    std::vector<ConfiguredPrinter> printers;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline leaves the text empty and so ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Only a mark at the start makes a comment; a "#" after a value belongs to the value.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3)
                return tr("printers.conf, line {line}: a section is written [NAME]").arg("line", lineNumber);
            ConfiguredPrinter printer;
            printer.name = std::string(trimmed(line.substr(1, line.size() - 2)));
            printers.push_back(std::move(printer));
            continue;
        }
        // Splits at the first "=", so a value may contain more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return tr("printers.conf, line {line}: expected KEY=VALUE").arg("line", lineNumber);
        // Must come before printers.back() below, which is undefined on an empty list.
        if (printers.empty())
            return tr("printers.conf, line {line}: a setting before the first [NAME] section").arg("line", lineNumber);
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        ConfiguredPrinter& printer = printers.back();
        if (key == "host") {
            printer.host = std::string(value);
        } else if (key == "access-code-file") {
            printer.accessCodeFile = expandHome(value, home);
        } else if (key == "output-dir") {
            printer.outputFolder = expandHome(value, home);
        } else if (key == "delete-after") {
            if (value != "true" && value != "false")
                return tr("printers.conf, line {line}: delete-after is true or false").arg("line", lineNumber);
            printer.deleteAfter = value == "true";
        } else {
            return tr("printers.conf, line {line}: unknown setting '{key}'")
                .arg("line", lineNumber)
                .arg("key", key);
        }
    }
    // host= may stand anywhere in its section, so its absence shows only at the end; an empty
    // "host=" counts as absent.
    for (const ConfiguredPrinter& printer : printers)
        if (printer.host.empty())
            return tr("printers.conf: [{name}] has no host=").arg("name", printer.name);
    return printers;
}

} // namespace reelmend
