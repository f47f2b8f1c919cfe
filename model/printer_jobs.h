// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "model/printer_card.h"
#include "printer/printer_identity.h"
#include "printer/printer_report.h"
#include "printer/timelapse_fetch.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The blocking work of the Printers part, run on its worker threads: each call opens its own
// connection and throws PrinterException (or std::system_error) as the printer library does.
namespace reelmend::printer_jobs {

// The printer library's files, shared with reelmend-fetch.
struct PrinterFiles {
    std::filesystem::path knownPrinters;
    std::filesystem::path fetchRecords;

    // The files reelmend-fetch uses, after the XDG base directories.
    static PrinterFiles standard();
};

// How to reach a trusted printer's card.
struct CardAccess {
    std::string host;
    std::uint16_t port = 990;
    std::string serial;
    std::string accessCode;
};

// Logs in to a printer whose identity was just learned, its key pinned to the one learned, and
// trusts that key once the access code is accepted: nothing is pinned for a wrong code. Throws
// PrinterException keyChanged when another key is already trusted for the serial.
void trust(const CardAccess& access, const PrinterIdentity& learned, const PrinterFiles& files);

// The card's timelapses, newest first, with their job names and earlier fetches.
QList<PrinterCardEntry> listCard(const CardAccess& access, const PrinterFiles& files,
                                 const std::optional<PrinterReport>& report);

// A timelapse asked for by name that cannot be fetched now.
class TimelapseUnavailable : public std::runtime_error {
public:
    enum class Reason { notOnCard, recording };
    TimelapseUnavailable(Reason reason, const std::string& cardName);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

struct FetchOrder {
    // The one timelapse to fetch; empty for every complete one not fetched before.
    std::string cardName;
    std::filesystem::path folder;
    bool deleteAfter = false;
    std::optional<PrinterReport> report{};
};

struct FetchCallbacks {
    // What the request will fetch, oldest first, before the first download; not called when
    // it finds nothing to fetch.
    std::function<void(const QList<PlannedPrinterFetch>& planned)> planned;
    std::function<void(const std::string& cardName, FetchPhase phase, double fraction)> progress;
    std::function<void(const FetchedPrinterTimelapse& fetched)> fetched;
    // The copy of a timelapse is in place (under file) and recorded; its repair follows.
    std::function<void(const std::string& cardName, const std::string& file)> placed;
    // A timelapse that could not be fetched; the others are still fetched.
    std::function<void(const std::string& cardName, const std::exception& error)> failed;
    // A timelapse fetched and repaired that could not be deleted from the card afterwards.
    std::function<void(const std::string& cardName, const std::exception& error)> deleteFailed;
    CancellationTest isCancelled;
};

// Fetches as ordered, oldest first, each download repaired into a movie beside it. Throws when
// the card cannot be read at all (a changed key among them).
void fetch(const CardAccess& access, const PrinterFiles& files, const FetchOrder& order,
           const FetchCallbacks& callbacks);

// Listens to the printer's reports until stop says so, as PrinterReportReader::watch does,
// its key pinned to the trusted one. Throws PrinterException keyChanged or loginRefused.
void watchReports(const CardAccess& access, std::uint16_t reportPort, const PrinterFiles& files,
                  const std::function<void(const PrinterReport&)>& onChange,
                  const std::function<bool()>& stop,
                  const std::function<void(bool connected)>& onConnection);

// The printer's thumbnail of a timelapse ("NAME.jpg", else "NAME_mini.jpg"), at most
// kMaxThumbnailSize bytes; empty when it has none.
inline constexpr std::uint64_t kMaxThumbnailSize = 4 * 1024 * 1024;
// Reads each thumbnail over one connection, calling loaded for each (empty bytes for none)
// until isCancelled says so. Throws as listCard does when the card cannot be reached.
void readThumbnails(
    const CardAccess& access, const PrinterFiles& files, const std::vector<std::string>& cardNames,
    const std::function<void(const std::string& cardName, std::string bytes)>& loaded,
    const CancellationTest& isCancelled);

} // namespace reelmend::printer_jobs
