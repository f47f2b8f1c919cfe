// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_jobs.h"

#include "engine/timelapse_repairer.h"
#include "printer/fetch_record.h"
#include "printer/ftps_session.h"
#include "printer/known_printers.h"
#include "printer/list_line_parser.h"
#include "printer/printer_error.h"
#include "printer/printer_files.h"

#include <algorithm>

namespace reelmend::printer_jobs {
namespace {

namespace fs = std::filesystem;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The key trusted for the serial; a printer nobody trusts any more counts as one whose key
// changed, so nothing is sent to it.
std::string pinnedKey(const PrinterFiles& files, const std::string& serial) {
    for (const KnownPrinters::Entry& entry : KnownPrinters(files.knownPrinters).entries())
        if (entry.serial == serial) return entry.keySha256;
    throw PrinterException(PrinterError::keyChanged);
}

FtpsSession::Settings sessionSettings(const CardAccess& access, std::string key) {
    return {access.host, access.port, access.accessCode, std::move(key)};
}

std::function<bool(const CardEntry&)> fetchedIn(const FetchRecord& record) {
    return [&record](const CardEntry& entry) { return record.contains(entry.name, entry.size); };
}

FetchRequest requestFor(const CardListing& card, const CardTimelapse& timelapse,
                        const FetchOrder& order) {
    FetchRequest request{timelapse, order.folder, timelapse.entry.name, std::nullopt, {}};
    if (const auto job = jobNameFor(card, timelapse, order.report)) {
        request.localName = nameAfterJob(timelapse.entry.name, *job);
        request.title = cleanJobName(*job);
    }
    return request;
}

// Deletes a fetched timelapse and its thumbnails, but only while the card still holds the very
// file that was copied: a fresh listing must show the same size and time.
void deleteFromCard(const CardEntry& entry, FtpsSession& session) {
    const std::vector<CardEntry> now = parseListing(session.list(kTimelapseFolder));
    if (std::find(now.begin(), now.end(), entry) == now.end()) return;
    session.remove(kTimelapseFolder, entry.name,
                   {"thumbnail/" + thumbnailName(entry.name, false),
                    "thumbnail/" + thumbnailName(entry.name, true)});
}

} // namespace

PrinterFiles PrinterFiles::standard() {
    return {knownPrintersFile(), fetchRecordFolder()};
}

TimelapseUnavailable::TimelapseUnavailable(Reason reason, const std::string& cardName)
    : std::runtime_error(cardName)
    , reason_(reason) {}

void trust(const CardAccess& access, const PrinterIdentity& learned, const PrinterFiles& files) {
    KnownPrinters known(files.knownPrinters);
    if (known.check(learned).verdict == KnownPrinters::Verdict::changed)
        throw PrinterException(PrinterError::keyChanged);
    FtpsSession session(sessionSettings(access, learned.keySha256));
    session.list(kTimelapseFolder); // the login: a wrong code ends here
    known.remember(learned, access.host);
}

QList<PrinterCardEntry> listCard(const CardAccess& access, const PrinterFiles& files,
                                 const std::optional<PrinterReport>& report) {
    FtpsSession session(sessionSettings(access, pinnedKey(files, access.serial)));
    const std::vector<CardEntry> entries = parseListing(session.list(kTimelapseFolder));
    const FetchRecord record(files.fetchRecords, access.serial);
    const CardListing card = readCard(entries, {report, nullptr, fetchedIn(record)});
    QList<PrinterCardEntry> rows;
    for (const CardTimelapse& timelapse : card.timelapses) {
        const CardEntry& entry = timelapse.entry;
        PrinterCardEntry row{fromUtf8(entry.name), entry.size, entry.modified, timelapse.state};
        if (const auto job = jobNameFor(card, timelapse, report)) row.jobName = fromUtf8(*job);
        if (const auto local = record.localFile(entry.name, entry.size))
            row.fetchedFile = QString::fromStdString(local->string());
        rows.append(row);
    }
    return rows;
}

void fetch(const CardAccess& access, const PrinterFiles& files, const FetchOrder& order,
           const FetchCallbacks& callbacks) {
    FtpsSession session(sessionSettings(access, pinnedKey(files, access.serial)));
    FetchRecord record(files.fetchRecords, access.serial);
    // A second look tells a file that is still being written by its growing.
    const std::vector<CardEntry> first = parseListing(session.list(kTimelapseFolder));
    const std::vector<CardEntry> second = parseListing(session.list(kTimelapseFolder));
    const CardListing card = readCard(second, {order.report, &first, fetchedIn(record)});

    std::vector<const CardTimelapse*> chosen;
    // Oldest first, as they were printed.
    for (auto it = card.timelapses.rbegin(); it != card.timelapses.rend(); ++it) {
        if (!order.cardName.empty()) {
            if (it->entry.name != order.cardName) continue;
            if (it->state == TimelapseState::recording)
                throw TimelapseUnavailable(TimelapseUnavailable::Reason::recording, order.cardName);
            chosen.push_back(&*it);
        } else if (it->state == TimelapseState::fresh) {
            chosen.push_back(&*it);
        }
    }
    if (!order.cardName.empty() && chosen.empty())
        throw TimelapseUnavailable(TimelapseUnavailable::Reason::notOnCard, order.cardName);

    fs::create_directories(order.folder);
    const TimelapseRepairer repairer;
    TimelapseFetch fetcher(session, record, repairer);
    for (const CardTimelapse* timelapse : chosen) {
        if (callbacks.isCancelled && callbacks.isCancelled()) return;
        const std::string& name = timelapse->entry.name;
        try {
            const FetchedTimelapse fetched = fetcher.fetch(
                requestFor(card, *timelapse, order),
                [&](FetchPhase phase, double fraction) {
                    if (callbacks.progress) callbacks.progress(name, phase, fraction);
                },
                callbacks.isCancelled);
            FetchedPrinterTimelapse done{fromUtf8(name), QString::fromStdString(fetched.file)};
            if (fetched.movie)
                done.movie = QString::fromStdString(fetched.movie->outputURL.string());
            if (callbacks.fetched) callbacks.fetched(done);
            if (order.deleteAfter) deleteFromCard(timelapse->entry, session);
        } catch (const std::exception& error) {
            if (callbacks.isCancelled && callbacks.isCancelled()) return;
            if (callbacks.failed) callbacks.failed(name, error);
        }
    }
}

} // namespace reelmend::printer_jobs
