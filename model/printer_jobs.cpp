// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_jobs.h"

#include "engine/file_io.h"
#include "engine/timelapse_repairer.h"
#include "printer/fetch_record.h"
#include "printer/ftps_session.h"
#include "printer/known_printers.h"
#include "printer/list_line_parser.h"
#include "printer/printer_error.h"
#include "printer/printer_files.h"
#include "printer/report_reader.h"

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace reelmend::printer_jobs {
namespace {

namespace fs = std::filesystem;

// Does the blocking work against one printer: trusting its key, listing the card, fetching and
// repairing timelapses, listening to reports and reading thumbnails. Apart from trust, each of
// these connections takes its key from the known printers file through pinnedKey, so a serial
// needs an entry there, such as trust writes, before anything else works. The fetch record links
// listing and fetching: it tells which card files were copied before, and fetch hands it on to
// TimelapseFetch. Card listings go through parseListing and readCard, and all later choices rest
// on the states found there.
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

// The key is a separate argument because trust pins the one just learned, while the other callers
// pin the stored one.
FtpsSession::Settings sessionSettings(const CardAccess& access, std::string key) {
    return {access.host, access.port, access.accessCode, std::move(key)};
}

// The returned test holds a reference, so the record must outlive it. Name and size must both
// match: a file of the same name but another size counts as not fetched.
std::function<bool(const CardEntry&)> fetchedIn(const FetchRecord& record) {
    return [&record](const CardEntry& entry) { return record.contains(entry.name, entry.size); };
}

// Used both for the announced path and for the real fetch. Given the same listing and order it
// yields the same local name, which keeps the two in step. Without a job name the card's own name
// is used.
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
    // A file that is gone or has changed is left alone without an error, so deleteFailed is not
    // called for it.
    if (std::find(now.begin(), now.end(), entry) == now.end()) return;
    session.remove(kTimelapseFolder, entry.name,
                   {"thumbnail/" + thumbnailName(entry.name, false),
                    "thumbnail/" + thumbnailName(entry.name, true)});
}

} // namespace

PrinterFiles PrinterFiles::standard() {
    return {knownPrintersFile(), fetchRecordFolder()};
}

// what() holds just the card name; the sentence for the user is built from the reason.
TimelapseUnavailable::TimelapseUnavailable(Reason reason, const std::string& cardName)
    : std::runtime_error(cardName)
    , reason_(reason) {}

void trust(const CardAccess& access, const PrinterIdentity& learned, const PrinterFiles& files) {
    KnownPrinters known(files.knownPrinters);
    // Checked before the session opens, so a printer showing another key never gets the access
    // code.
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
    // There is one listing here and no earlier one to compare with, hence the nullptr; fetch takes
    // two.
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
    // The second listing is the one judged, with the first as its baseline, so the chosen entries
    // carry the later sizes.
    const CardListing card = readCard(second, {order.report, &first, fetchedIn(record)});

    // The pointers lead into card.timelapses, which is const and lives until the function returns.
    std::vector<const CardTimelapse*> chosen;
    // Oldest first, as they were printed.
    for (auto it = card.timelapses.rbegin(); it != card.timelapses.rend(); ++it) {
        if (!order.cardName.empty()) {
            // A timelapse asked for by name is taken in any state but recording, so one fetched
            // before can be fetched again. Without a name only fresh ones are taken.
            if (it->entry.name != order.cardName) continue;
            if (it->state == TimelapseState::recording)
                throw TimelapseUnavailable(TimelapseUnavailable::Reason::recording, order.cardName);
            chosen.push_back(&*it);
        } else if (it->state == TimelapseState::fresh) {
            chosen.push_back(&*it);
        }
    }
    // A name that matches nothing is an error, whereas an open order that finds nothing new
    // returns quietly below.
    if (!order.cardName.empty() && chosen.empty())
        throw TimelapseUnavailable(TimelapseUnavailable::Reason::notOnCard, order.cardName);

    if (chosen.empty() || (callbacks.isCancelled && callbacks.isCancelled())) return;
    if (callbacks.planned) {
        QList<PlannedPrinterFetch> planned;
        for (const CardTimelapse* timelapse : chosen)
            planned.append(
                {fromUtf8(timelapse->entry.name),
                 QString::fromStdString(
                     (order.folder / requestFor(card, *timelapse, order).localName).string())});
        callbacks.planned(planned);
    }
    // Outside the try blocks: a folder that cannot be created ends the whole fetch, after the plan
    // was announced. An existing folder is no error.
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
                callbacks.isCancelled,
                [&](const fs::path& file) {
                    if (callbacks.placed) callbacks.placed(name, file.string());
                });
            FetchedPrinterTimelapse done{fromUtf8(name), QString::fromStdString(fetched.file)};
            // Without a movie, done.movie stays empty, which PrinterFetchRows::fetched takes to
            // mean that the file plays as it is.
            if (fetched.movie) {
                const RepairResult& movie = *fetched.movie;
                done.movie = QString::fromStdString(movie.outputURL.string());
                done.frameCount = movie.frameCount;
                done.duration = movie.duration;
                done.skippedFrames = movie.skippedFrames;
                done.resynchronised = movie.resynchronised;
                done.frameRateAssumed = movie.frameRateAssumed;
            }
            if (callbacks.fetched) callbacks.fetched(done);
        } catch (const std::exception& error) {
            // An error after a cancel counts as part of the cancel: the run ends and failed is not
            // called.
            if (callbacks.isCancelled && callbacks.isCancelled()) return;
            if (callbacks.failed) callbacks.failed(name, error);
            // Skips the deletion too, so a timelapse whose download or repair failed stays on the
            // card.
            continue;
        }
        if (!order.deleteAfter) continue;
        // A try of its own, because the timelapse was already reported as fetched: an error here
        // goes to deleteFailed and the loop carries on.
        try {
            deleteFromCard(timelapse->entry, session);
        } catch (const std::exception& error) {
            if (callbacks.isCancelled && callbacks.isCancelled()) return;
            if (callbacks.deleteFailed) callbacks.deleteFailed(name, error);
        }
    }
}

void watchReports(const CardAccess& access, std::uint16_t reportPort, const PrinterFiles& files,
                  const std::function<void(const PrinterReport&)>& onChange,
                  const std::function<bool()>& stop,
                  const std::function<void(bool connected)>& onConnection) {
    // Connects to reportPort; access.port belongs to the card and is not used here. A serial
    // without a stored key throws before the reader is built.
    PrinterReportReader reader(access.host, reportPort, access.serial, access.accessCode,
                               pinnedKey(files, access.serial));
    reader.watch(onChange, stop, onConnection);
}

void readThumbnails(
    const CardAccess& access, const PrinterFiles& files, const std::vector<std::string>& cardNames,
    const std::function<void(const std::string& cardName, std::string bytes)>& loaded,
    const CancellationTest& isCancelled) {
    FtpsSession session(sessionSettings(access, pinnedKey(files, access.serial)));
    for (const std::string& cardName : cardNames) {
        if (isCancelled && isCancelled()) return;
        std::string bytes;
        // The full-size image comes first. The mini one is tried only when the first is missing,
        // too large or empty.
        for (const bool mini : {false, true}) {
            const std::string path =
                std::string(kTimelapseFolder) + "thumbnail/" + thumbnailName(cardName, mini);
            // Held in memory only: a thumbnail is never written to disk.
            const FileDescriptor file(::memfd_create("thumbnail", MFD_CLOEXEC));
            // Ends the whole run, not just this image. Each attempt has its own memory file, so a
            // download broken off midway leaves no bytes for the next one.
            if (!file.isOpen())
                throw std::system_error(errno, std::generic_category(), "memfd_create");
            std::uint64_t size = 0;
            try {
                // Returning false stops the download, which arrives below as cancelled. 4194304
                // bytes still pass; one more does not.
                size = session.download(path, file.get(), 0, [](std::uint64_t received) {
                    return received <= kMaxThumbnailSize;
                });
            } catch (const PrinterException& error) {
                // Missing, or too large: the other one may do. Anything else ends the run.
                if (error.error() != PrinterError::transferFailed &&
                    error.error() != PrinterError::cancelled)
                    throw;
                continue;
            }
            bytes.resize(size);
            // pread takes its own offset, so it does not matter where the download left the file
            // position. A short read counts as no image.
            if (::pread(file.get(), bytes.data(), size, 0) != static_cast<ssize_t>(size))
                bytes.clear();
            if (!bytes.empty()) break;
        }
        loaded(cardName, std::move(bytes));
    }
}

} // namespace reelmend::printer_jobs
