// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_report.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace reelmend {
namespace {

// A full report is a few kilobytes; anything near this is not a printer talking.
constexpr std::size_t kLongestPayload = 1024 * 1024;
// Reports nest three or four levels; the cap keeps hostile nesting from costing much.
constexpr int kDeepestNesting = 64;
// Year 9999: a later start time is garbage, not a date.
constexpr std::int64_t kLatestStartTime = 253402300799;

// How deep brackets nest, outside strings; stops counting past the cap. Malformed input is
// left for the parser to refuse.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

std::optional<int> percentFrom(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= 0 && number <= 100) return static_cast<int>(number);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number >= 0.0 && number <= 100.0) return static_cast<int>(number);
    }
    return std::nullopt;
}

// Printers send the start time as a string of digits or as a number.
std::optional<std::int64_t> startTimeFrom(const nlohmann::json& value) {
    std::int64_t seconds = -1;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    } else if (value.is_number_integer()) {
        seconds = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!(number >= 0.0 && number <= static_cast<double>(kLatestStartTime)))
            return std::nullopt;
        seconds = static_cast<std::int64_t>(number);
    }
    if (seconds < 0 || seconds > kLatestStartTime) return std::nullopt;
    return seconds;
}

void fold(PrinterReport& report, const nlohmann::json& print) {
    if (const auto it = print.find("gcode_state"); it != print.end() && it->is_string()) {
        if (const auto state = printStateFromWord(it->get_ref<const std::string&>()))
            report.state = state;
    }
    if (const auto it = print.find("subtask_name"); it != print.end() && it->is_string())
        report.jobName = it->get<std::string>();
    if (const auto it = print.find("mc_percent"); it != print.end()) {
        if (const auto percent = percentFrom(*it)) report.percent = percent;
    }
    if (const auto it = print.find("gcode_start_time"); it != print.end()) {
        if (const auto started = startTimeFrom(*it)) report.jobStarted = started;
    }
}

} // namespace

bool applyReportMessage(PrinterReport& report, std::string_view payload) {
    if (payload.size() > kLongestPayload || nestsTooDeep(payload)) return false;
    try {
        const nlohmann::json message =
            nlohmann::json::parse(payload.begin(), payload.end(), nullptr, false);
        if (!message.is_object()) return false;
        const auto print = message.find("print");
        if (print == message.end() || !print->is_object()) return true;
        // Folded into a copy, so running out of memory halfway changes nothing.
        PrinterReport folded = report;
        fold(folded, *print);
        report = std::move(folded);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<PrintState> printStateFromWord(std::string_view word) {
    struct Spelling {
        std::string_view word;
        PrintState state;
    };
    static constexpr Spelling spellings[] = {
        {"IDLE", PrintState::idle},       {"PREPARE", PrintState::prepare},
        {"RUNNING", PrintState::running}, {"PAUSE", PrintState::pause},
        {"FINISH", PrintState::finish},   {"FAILED", PrintState::failed},
    };
    for (const Spelling& spelling : spellings)
        if (spelling.word == word) return spelling.state;
    return std::nullopt;
}

} // namespace reelmend
