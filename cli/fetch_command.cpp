// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch_command.h"

#include "cli/exit_status.h"
#include "cli/fetch_report_format.h"
#include "cli/interrupt_flag.h"
#include "cli/repair_command.h"
#include "cli/report_format.h"
#include "cli/result_printer.h"
#include "engine/timelapse_repairer.h"
#include "engine/video_repair_error.h"
#include "printer/card_listing.h"
#include "printer/fetch_record.h"
#include "printer/ftps_session.h"
#include "printer/known_printers.h"
#include "printer/list_line_parser.h"
#include "printer/printer_error.h"
#include "printer/printer_identity.h"
#include "printer/timelapse_fetch.h"

#include <algorithm>
#include <cstdio>

namespace reelmend {
namespace {

namespace fs = std::filesystem;

// Fetches from one printer, reporting as it goes.
class PrinterFetch {
public:
    PrinterFetch(const PrinterTarget& target, const FetchCommandLine& options,
                 const FetchCommandContext& context, ResultPrinter& printer)
        : target_(target)
        , options_(options)
        , context_(context)
        , printer_(printer)
        , host_(target.host) {}

    // False when anything failed.
    bool run(const std::optional<PrinterReport>* report) {
        try {
            const std::optional<PrinterIdentity> identity = trustedIdentity();
            if (!identity) return false;
            identity_ = *identity;
            if (report)
                report_ = *report;
            else if (context_.readReport)
                report_ = context_.readReport(host_, identity_);
            FtpsSession session(
                {host_, options_.ftpsPort, target_.accessCode, identity_.keySha256});
            FetchRecord record(context_.fetchRecordFolder, identity_.serial);
            const auto wasFetched = [&record](const CardEntry& entry) {
                return record.contains(entry.name, entry.size);
            };
            const std::vector<CardEntry> first = parseListing(session.list(kTimelapseFolder));
            if (options_.action == FetchCommandLine::Action::list) {
                list(readCard(first, {report_, nullptr, wasFetched}));
                return ok_;
            }
            // A second look tells a file that is still being written by its growing.
            const std::vector<CardEntry> second = parseListing(session.list(kTimelapseFolder));
            const CardListing card = readCard(second, {report_, &first, wasFetched});
            warnOfRefusedNames(card);
            fetchAll(card, session, record);
        } catch (const PrinterException& error) {
            if (error.error() == PrinterError::unreachable)
                fail(tr("{message} Nothing answered at {host}, port {port}.")
                         .arg("message", fetchFailureText(error))
                         .arg("host", host_)
                         .arg("port", options_.ftpsPort));
            else
                fail(fetchFailureText(error));
        } catch (const std::exception& error) {
            fail(fetchFailureText(error));
        }
        return ok_;
    }

    // The printer's identity once its key is the one trusted for it; with --trust, a printer
    // seen for the first time is trusted here.
    std::optional<PrinterIdentity> trustedIdentity() {
        const PrinterIdentity identity = learnPrinterIdentity(host_, options_.ftpsPort);
        KnownPrinters known(context_.knownPrintersFile);
        const KnownPrinters::Check check = known.check(identity);
        const std::string shown = keyFingerprint(identity.keySha256);
        switch (check.verdict) {
        case KnownPrinters::Verdict::trusted:
            return identity;
        case KnownPrinters::Verdict::changed:
            fail(tr("printer {serial} shows the key {shown}, not the trusted {trusted}; nothing "
                    "was sent to it. If the printer was reset, remove its line from {file} and "
                    "run again with --trust.")
                     .arg("serial", identity.serial)
                     .arg("shown", shown)
                     .arg("trusted", keyFingerprint(check.pinnedKey))
                     .arg("file", context_.knownPrintersFile.string()),
                 identity.serial);
            return std::nullopt;
        case KnownPrinters::Verdict::unknown:
            break;
        }
        if (!options_.trust) {
            fail(tr("printer {serial} is not trusted yet; its key is {shown}. Check that the "
                    "serial is the one on the printer, then run again with --trust.")
                     .arg("serial", identity.serial)
                     .arg("shown", shown),
                 identity.serial);
            return std::nullopt;
        }
        known.remember(identity, host_);
        note(tr("trusted printer {serial} with the key {shown}")
                 .arg("serial", identity.serial)
                 .arg("shown", shown));
        return identity;
    }

private:
    void list(const CardListing& card) {
        warnOfRefusedNames(card);
        for (const CardTimelapse& timelapse : card.timelapses) {
            const CardEntry& entry = timelapse.entry;
            if (options_.json) {
                printer_.printResult(
                    jsonObject({printerFields(), jsonNameFields("card", entry.name),
                                jsonMember("size", std::to_string(entry.size)),
                                jsonMember("time", jsonString(cardTimeText(entry.modified))),
                                jsonMember("state", jsonString(stateWord(timelapse.state)))}));
            } else {
                // TRANSLATORS: One timelapse of a card in --list: its name, size, time and state.
                printer_.printResult(tr("{printer}: {file}  {size} bytes  {time}  {state}")
                                         .arg("printer", host_)
                                         .arg("file", entry.name)
                                         .arg("size", entry.size)
                                         .arg("time", cardTimeText(entry.modified))
                                         .arg("state", stateText(timelapse.state))
                                         .translated());
            }
        }
    }

    void fetchAll(const CardListing& card, FtpsSession& session, FetchRecord& record) {
        const TimelapseRepairer repairer;
        TimelapseFetch fetch(session, record, repairer);
        const fs::path folder = target_.outputFolder ? *target_.outputFolder : fs::path(".");
        // Oldest first, as they were printed.
        for (auto it = card.timelapses.rbegin(); it != card.timelapses.rend(); ++it) {
            if (context_.interrupted()) return;
            const CardTimelapse& timelapse = *it;
            switch (timelapse.state) {
            case TimelapseState::recording:
                reportRecording(timelapse);
                break;
            case TimelapseState::fetched:
                if (target_.deleteAfter) deleteEarlierFetch(timelapse, session, record);
                break;
            case TimelapseState::fresh:
                fetchOne(card, timelapse, fetch, session, folder);
                break;
            }
        }
    }

    void fetchOne(const CardListing& card, const CardTimelapse& timelapse, TimelapseFetch& fetch,
                  FtpsSession& session, const fs::path& folder) {
        const CardEntry& entry = timelapse.entry;
        FetchRequest request{timelapse, folder, entry.name, options_.frameRate, {}};
        if (const auto job = jobNameFor(card, timelapse, report_)) {
            request.localName = nameAfterJob(entry.name, *job);
            request.title = cleanJobName(*job);
        }
        std::optional<FetchProgressLine> line;
        if (context_.showProgress) line.emplace(printer_, entry.name);
        try {
            FetchedTimelapse fetched;
            {
                // A further signal waits for the movie being written to be removed.
                const OutputInProgress fetching;
                fetched = fetch.fetch(
                    request,
                    [&](FetchPhase phase, double fraction) {
                        if (line) line->update(phase, fraction);
                    },
                    context_.interrupted);
            }
            if (line) line->clear();
            reportFetched(entry, fetched);
            if (target_.deleteAfter) deleteFromCard(entry, session);
        } catch (const std::exception& error) {
            if (line) line->clear();
            if (context_.interrupted()) return;
            fail(fetchFailureText(error), {}, entry.name);
        }
    }

    void deleteEarlierFetch(const CardTimelapse& timelapse, FtpsSession& session,
                            const FetchRecord& record) {
        const CardEntry& entry = timelapse.entry;
        const auto local = record.localFile(entry.name, entry.size);
        std::error_code error;
        if (!local || !fs::is_regular_file(*local, error) ||
            fs::file_size(*local, error) != entry.size)
            return;
        try {
            deleteFromCard(entry, session);
        } catch (const std::exception& failure) {
            fail(fetchFailureText(failure), {}, entry.name);
        }
    }

    // Deletes a timelapse and its thumbnails, but only while the card still holds the very file
    // that was copied: a fresh listing must show the same size and time.
    void deleteFromCard(const CardEntry& entry, FtpsSession& session) {
        const std::vector<CardEntry> now = parseListing(session.list(kTimelapseFolder));
        const auto same = std::find(now.begin(), now.end(), entry);
        if (same == now.end()) {
            fail(tr("{file} changed on the card since it was fetched; it was not deleted")
                     .arg("file", entry.name),
                 {}, entry.name);
            return;
        }
        session.remove(kTimelapseFolder, entry.name,
                       {"thumbnail/" + thumbnailName(entry.name, false),
                        "thumbnail/" + thumbnailName(entry.name, true)});
        if (options_.json)
            printer_.printResult(jsonObject({printerFields(), jsonNameFields("card", entry.name),
                                             jsonMember("deleted", "true")}));
        else
            printer_.printResult(tr("{printer}: {file} deleted from the card")
                                     .arg("printer", host_)
                                     .arg("file", entry.name)
                                     .translated());
    }

    void reportFetched(const CardEntry& entry, const FetchedTimelapse& fetched) {
        if (options_.json) {
            if (!fetched.movie) {
                printer_.printResult(
                    jsonObject({printerFields(), jsonNameFields("card", entry.name),
                                jsonMember("size", std::to_string(entry.size)),
                                jsonNameFields("file", fetched.file.string())}));
                return;
            }
            const RepairResult& movie = *fetched.movie;
            printer_.printResult(
                jsonObject({printerFields(), jsonNameFields("card", entry.name),
                            jsonMember("size", std::to_string(entry.size)),
                            jsonNameFields("file", fetched.file.string()),
                            jsonNameFields("movie", movie.outputURL.string()),
                            jsonMember("frameCount", std::to_string(movie.frameCount)),
                            jsonMember("duration", jsonNumber(movie.duration)),
                            jsonMember("skippedFrames", std::to_string(movie.skippedFrames))}));
            return;
        }
        if (fetched.movie)
            printer_.printResult(
                tr("{printer}: {line}")
                    .arg("printer", host_)
                    .arg("line", Text::verbatim(successLine(fetched.file, *fetched.movie)))
                    .translated());
        else
            printer_.printResult(tr("{printer}: {card} -> {file}")
                                     .arg("printer", host_)
                                     .arg("card", entry.name)
                                     .arg("file", fetched.file.string())
                                     .translated());
    }

    void reportRecording(const CardTimelapse& timelapse) {
        if (options_.json) {
            printer_.printResult(
                jsonObject({printerFields(), jsonNameFields("card", timelapse.entry.name),
                            jsonMember("state", jsonString("recording"))}));
            return;
        }
        note(tr("{file} is still recording; it stays on the card")
                 .arg("file", timelapse.entry.name));
    }

    void warnOfRefusedNames(const CardListing& card) {
        for (const std::string& name : card.refusedNames)
            note(tr("skipped a file whose name cannot be used safely: {name}")
                     .arg("name", jsonString(name)));
    }

    std::string printerFields() const {
        std::string fields = jsonNameFields("printer", host_);
        if (!identity_.serial.empty()) {
            fields += ',';
            fields += jsonMember("serial", jsonString(identity_.serial));
        }
        return fields;
    }

    void note(const Text& text) {
        printer_.printNote(
            tr("{printer}: {message}").arg("printer", host_).arg("message", text).translated() +
            "\n");
    }

    void fail(const Text& text, const std::string& serial = {}, const std::string& card = {}) {
        ok_ = false;
        const Text where = card.empty()
                               ? Text::verbatim(host_)
                               : tr("{printer}, {file}").arg("printer", host_).arg("file", card);
        printer_.printNote(
            tr("{where}: {message}").arg("where", where).arg("message", text).translated() + "\n");
        if (!options_.json) return;
        const std::string& knownSerial = serial.empty() ? identity_.serial : serial;
        std::string json = jsonNameFields("printer", host_);
        if (!knownSerial.empty()) {
            json += ',';
            json += jsonMember("serial", jsonString(knownSerial));
        }
        if (!card.empty()) {
            json += ',';
            json += jsonNameFields("card", card);
        }
        printer_.printResult(jsonObject({json, jsonMember("error", jsonString(text.english()))}));
    }

    const PrinterTarget& target_;
    const FetchCommandLine& options_;
    const FetchCommandContext& context_;
    ResultPrinter& printer_;
    std::string host_;
    PrinterIdentity identity_;
    std::optional<PrinterReport> report_;
    bool ok_ = true;
};

} // namespace

std::optional<PrinterIdentity> trustedPrinterIdentity(const PrinterTarget& target,
                                                      const FetchCommandLine& options,
                                                      const FetchCommandContext& context,
                                                      ResultPrinter& printer) {
    PrinterFetch fetch(target, options, context, printer);
    return fetch.trustedIdentity();
}

bool fetchFromPrinter(const PrinterTarget& target, const FetchCommandLine& options,
                      const FetchCommandContext& context, ResultPrinter& printer,
                      const std::optional<PrinterReport>* report) {
    PrinterFetch fetch(target, options, context, printer);
    return fetch.run(report);
}

int runFetchCommand(const std::vector<PrinterTarget>& printers, const FetchCommandLine& options,
                    const FetchCommandContext& context) {
    ResultPrinter printer("reelmend-fetch", stdout, stderr);
    bool allFetched = true;
    for (const PrinterTarget& target : printers) {
        if (context.interrupted()) break;
        allFetched = fetchFromPrinter(target, options, context, printer) && allFetched;
    }
    if (context.interrupted()) return kExitInterrupted;
    return allFetched && printer.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
