// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer_watch.h"

#include "cli/exit_status.h"
#include "cli/fetch_report_format.h"
#include "cli/result_printer.h"
#include "printer/printer_error.h"
#include "printer/report_reader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

// One printer's watch.
class PrinterWatch {
public:
    // Runs one thread per printer, each repeating the same cycle: confirm the printer's identity,
    // follow its reports and fetch, then start over, waiting longer after each failure in a row.
    // The threads share the ResultPrinter and the turn mutex, which is held during identity
    // checks, fetches and notes, so these happen for one printer at a time. The mutex is not
    // recursive: code holding it must not call fetchPass or say. A watch keeps only references, so
    // what it is given must outlive it.
    PrinterWatch(const PrinterTarget& target, const FetchCommandLine& options,
                 const FetchCommandContext& context, ResultPrinter& printer, std::mutex& turn)
        : target_(target)
        , options_(options)
        , context_(context)
        , printer_(printer)
        , turn_(turn) {}

    // False when the printer had to be given up.
    bool run() {
        auto backoff = 1s;
        while (!context_.interrupted()) {
            try {
                std::optional<PrinterIdentity> identity;
                {
                    // The block frees the turn before followReports, whose fetches take it again;
                    // holding it on would deadlock.
                    const std::lock_guard lock(turn_);
                    identity = trustedPrinterIdentity(target_, options_, context_, printer_);
                }
                if (!identity) return false;
                followReports(*identity);
                backoff = 1s;
            } catch (const PrinterException& error) {
                // Trying again cannot help with these two, so the watch ends; other printer errors
                // lead to a wait and a new attempt.
                if (error.error() == PrinterError::loginRefused ||
                    error.error() == PrinterError::keyChanged) {
                    say(printerErrorText(error.error()));
                    return false;
                }
                if (!wait(backoff)) break;
                // The waits run 1, 2, 4 and so on to 256 s, then stay at 300 s, until a round
                // without an exception sets them back to 1 s.
                backoff = std::min<std::chrono::seconds>(backoff * 2, 300s);
            }
        }
        return true;
    }

private:
    // Follows the reports, fetching when a print ends; when the printer gives none, looks at
    // the card every minute for five minutes, then tries the reports again.
    void followReports(const PrinterIdentity& identity) {
        const auto reader = [&] {
            return PrinterReportReader(target_.host, options_.mqttPort, identity.serial,
                                       target_.accessCode, identity.keySha256);
        };
        bool reports = true;
        try {
            // A trial read of one report decides between following reports and looking at the
            // card; watch below gets a reader of its own.
            reader().readReport(5s, context_.interrupted);
        } catch (const PrinterException& error) {
            // These must reach run, which gives up on the first two and stops on an interrupt. Any
            // other failure only means there are no reports to follow.
            if (error.error() == PrinterError::keyChanged ||
                error.error() == PrinterError::loginRefused || error.error() == PrinterError::cancelled)
                throw;
            reports = false;
        }
        if (reports) {
            std::optional<PrintState> lastState;
            bool first = true;
            reader().watch(
                [&](const PrinterReport& report) {
                    // Everything complete when the reports begin, then each print as it ends.
                    const bool ended = lastState != report.state && !report.recording();
                    // lastState starts empty. If the first report comes during a recording, it
                    // still causes a pass; later ones do so only when the state has changed and
                    // nothing is recording, so repeats of the same state fetch nothing.
                    const bool pass = first || ended;
                    first = false;
                    lastState = report.state;
                    if (pass) fetchPass(&report);
                },
                context_.interrupted);
            return;
        }
        for (int look = 0; look < 5 && !context_.interrupted(); ++look) {
            fetchPass(nullptr);
            if (!wait(60s)) return;
        }
    }

    void fetchPass(const PrinterReport* report) {
        const std::lock_guard lock(turn_);
        const std::optional<PrinterReport> known =
            report ? std::optional<PrinterReport>(*report) : std::nullopt;
        // The pointer is never null; without a report it points to an empty optional.
        fetchFromPrinter(target_, options_, context_, printer_, &known);
    }

    // False when interrupted meanwhile.
    bool wait(std::chrono::seconds duration) const {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            if (context_.interrupted()) return false;
            // Sleeping in short steps lets an interrupt end even a 300 s wait within about 100 ms.
            std::this_thread::sleep_for(100ms);
        }
        return !context_.interrupted();
    }

    void say(const Text& text) {
        const std::lock_guard lock(turn_);
        printer_.printNote(tr("{printer}: {message}")
                               .arg("printer", target_.host)
                               .arg("message", text)
                               .translated() +
                           "\n");
    }

    const PrinterTarget& target_;
    const FetchCommandLine& options_;
    const FetchCommandContext& context_;
    ResultPrinter& printer_;
    std::mutex& turn_;
};

} // namespace

int runPrinterWatch(const std::vector<PrinterTarget>& printers, const FetchCommandLine& options,
                    const FetchCommandContext& context) {
    ResultPrinter printer("reelmend-fetch", stdout, stderr);
    std::mutex turn;
    std::atomic<int> givenUp = 0;
    std::vector<std::thread> threads;
    for (const PrinterTarget& target : printers)
        threads.emplace_back([&, &target = target] {
            PrinterWatch watch(target, options, context, printer, turn);
            if (!watch.run()) ++givenUp;
        });
    // The threads use printer, turn and givenUp from this frame, so all must end before it
    // returns.
    for (std::thread& thread : threads) thread.join();
    if (context.interrupted()) return kExitInterrupted;
    // Without an interrupt a watch ends only by giving up, so this point is reached once every
    // printer has been given up, or when the list was empty.
    return givenUp > 0 ? kExitSomeFailed : kExitSuccess;
}

} // namespace reelmend
