// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace reelmend {

// What the window shows of a printer, from its reports.
struct PrinterStatus {
    enum class Kind {
        unknown,    // no report yet: the first connection is being made
        offline,    // the report connection failed or ended
        idle,       // connected, no job
        printing,   // a job is being prepared, printed or paused
        finished,   // the last job finished
        failed,     // the last job failed or was stopped
        keyChanged, // the printer shows another key than the trusted one: nothing is fetched
    };

    Kind kind = Kind::unknown;
    QString jobName{};            // the job's name while printing, when the report gives it
    std::optional<int> percent{}; // 0 to 100 while printing, when the report gives it

    friend bool operator==(const PrinterStatus&, const PrinterStatus&) = default;
};

// "Printing Benchy_PLA — 42 %", "Idle", "Finished", "Offline", …: the status as one line.
QString printerStatusText(const PrinterStatus& status);

} // namespace reelmend
