// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelmend {

// The print job's state as the printer reports it (print.gcode_state).
enum class PrintState { idle, prepare, running, pause, finish, failed };

// What the printer last said about itself. Printers send a full report when asked and often only
// the fields that changed after that, so a report is built up message by message: a field a
// message leaves out keeps its earlier value.
struct PrinterReport {
    std::optional<PrintState> state;
    std::string jobName;                    // print.subtask_name; empty when not given
    std::optional<int> percent;             // print.mc_percent, 0 to 100
    std::optional<std::int64_t> jobStarted; // print.gcode_start_time, seconds since 1970 (UTC)

    // A job is running on the printer, so its newest timelapse may still grow.
    bool recording() const {
        return state == PrintState::running || state == PrintState::pause ||
               state == PrintState::prepare;
    }
    // The last job ended, so its timelapse is complete and may be named after it.
    bool jobEnded() const { return state == PrintState::finish || state == PrintState::failed; }

    friend bool operator==(const PrinterReport&, const PrinterReport&) = default;
};

// Folds one report message (the JSON payload of device/SERIAL/report) into report. Returns
// false, changing nothing, for a payload that is not a JSON object; fields of the wrong type or
// out of range are ignored one by one, as is any state word it does not know. Never throws: the
// payload is outside input.
bool applyReportMessage(PrinterReport& report, std::string_view payload);

// "IDLE", "RUNNING", ... as the printer spells them; nothing for any other word.
std::optional<PrintState> printStateFromWord(std::string_view word);

} // namespace reelmend
