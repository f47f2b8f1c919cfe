// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/background_worker.h"
#include "model/printer_card.h"
#include "model/printer_entry.h"
#include "model/printer_jobs.h"
#include "model/printer_status.h"
#include "model/printer_store.h"
#include "printer/printer_identity.h"
#include "printer/timelapse_fetch.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace reelmend {

class Secrets;

// The printers the window fetches from: the list and its options (kept in the preferences
// store), adding one by learning its key and trusting it, its card, and fetching its timelapses
// into repaired movies. All network work runs on worker threads, one per printer so that a
// printer has one connection at a time; what it finds is announced on the main thread, which
// never waits on the network. Access codes live in the secret store; pinned keys and fetch
// records are the printer library's files, shared with reelmend-fetch.
class Printers : public QObject {
    Q_OBJECT

public:
    Printers(QSettings& settings, std::shared_ptr<Secrets> secrets,
             printer_jobs::PrinterFiles files = printer_jobs::PrinterFiles::standard(),
             QObject* parent = nullptr);
    ~Printers() override;

    const QList<PrinterEntry>& printers() const { return printers_; }
    const PrinterEntry* printer(const QString& id) const;

    const PrinterOptions& options() const { return options_; }
    void setOptions(const PrinterOptions& options);
    // Where fetched timelapses go: the folder chosen in the options, else the output folder
    // chosen for repairs (asked through outputFolder), else the default one.
    QString fetchFolder() const;
    void setOutputFolderSource(std::function<QString()> outputFolder);

    // Learns who answers at host by a handshake that sends nothing; announces identityLearned
    // or learnFailed.
    void learn(const QString& host, PrinterPorts ports = {});
    // Logs in with the access code, the key pinned to the one learned for host, and on success
    // trusts the key, keeps the code in the secret store and adds the printer; announces
    // printerAdded or trustFailed. name and model are what the printer announced, if heard.
    // shownFingerprint is the key the user was shown (identityLearned's); when given and the
    // key learned last for host is another, nothing is sent and trustFailed says so.
    void trust(const QString& host, const QString& accessCode, const QString& name = {},
               const QString& model = {}, const QString& shownFingerprint = {});
    // Forgets the printer, its access code and its trusted key; its fetch record stays, so
    // adding it again does not fetch the whole card again.
    void remove(const QString& id);

    // Lists the card; announces cardListed or printerFailed.
    void refreshCard(const QString& id);
    // Queue a fetch on the printer's worker: one timelapse by its name on the card, or every
    // complete one not fetched before. Each fetched timelapse is announced, then the batch.
    void fetch(const QString& id, const QString& cardName);
    void fetchNew(const QString& id);
    // Stops the printer's queued and running fetches; what is done stays done.
    void cancelFetches(const QString& id);
    // Whether fetches of the printer are queued or running.
    bool isFetching(const QString& id) const { return pendingFetches_.value(id) > 0; }

    // Listening to every printer's reports while the app runs: its status, and with
    // fetchWhenFinished the fetch of each print's timelapse as the print ends.
    void startWatching();
    void stopWatching();
    PrinterStatus status(const QString& id) const { return statuses_.value(id); }

    // The printer's thumbnails of these timelapses, loaded on its worker behind the fetches
    // queued before, one connection for them all; each is announced by thumbnailLoaded (empty
    // bytes for none) and kept for the run. Names already loaded or asked for are passed over.
    void loadThumbnails(const QString& id, const QStringList& cardNames);
    // The JPEG bytes of a loaded thumbnail; nothing when not (yet) loaded.
    std::optional<QByteArray> thumbnail(const QString& id, const QString& cardName) const;

signals:
    void printersChanged();
    void optionsChanged();
    void identityLearned(const QString& host, const QString& serial, const QString& fingerprint);
    void learnFailed(const QString& host, const QString& message);
    void printerAdded(const QString& id);
    void trustFailed(const QString& host, const QString& message);
    void cardListed(const QString& id, const QList<PrinterCardEntry>& card);
    void fetchingChanged(const QString& id);
    void statusChanged(const QString& id);
    void thumbnailLoaded(const QString& id, const QString& cardName);
    // The timelapses one fetch request is about to fetch, oldest first, before the first
    // download begins; nothing is announced for a request that finds nothing to fetch.
    void fetchPlanned(const QString& id, const QList<PlannedPrinterFetch>& planned);
    void fetchProgress(const QString& id, const QString& cardName, FetchPhase phase,
                       double fraction);
    // The copy of a timelapse is in its place (file), recorded as fetched; its repair follows.
    void timelapsePlaced(const QString& id, const QString& cardName, const QString& file);
    void timelapseFetched(const QString& id, const FetchedPrinterTimelapse& fetched);
    // Every timelapse one fetch request brought, in the order fetched; empty when none.
    void fetchBatchFinished(const QString& id, const QList<FetchedPrinterTimelapse>& batch);
    void printerFailed(const QString& id, const QString& message);
    // One timelapse of a fetch request could not be fetched; the others go on.
    void timelapseFailed(const QString& id, const QString& cardName, const QString& message);

private:
    friend class PrintersTestAccess;

    struct Learned {
        PrinterIdentity identity;
        PrinterPorts ports;
    };

    BackgroundWorker& workerFor(const QString& id);
    void watch(const QString& id);
    void applyReport(const QString& id, const PrinterReport& report);
    void setStatus(const QString& id, const PrinterStatus& status);
    std::optional<PrinterReport> lastReport(const QString& id) const;
    QString thumbnailKey(const QString& id, const QString& cardName) const;
    QString secretKey(const QString& id) const;
    // Runs withCode with the printer's access code once the secret store answers, else says
    // why not (unless quietly) and runs without.
    void withAccessCode(const QString& id,
                        std::function<void(const printer_jobs::CardAccess&)> withCode,
                        std::function<void()> without = {}, bool quietly = false);
    void queueFetch(const QString& id, const QString& cardName);
    // Stops and lets go of a printer's worker, without waiting for it.
    void retire(std::map<QString, std::unique_ptr<BackgroundWorker>>& workers, const QString& id);
    void endFetch(const QString& id, const QString& cardName);
    void addPrinter(const PrinterEntry& entry);
    void save();

    PrinterStore store_;
    std::shared_ptr<Secrets> secrets_;
    printer_jobs::PrinterFiles files_;
    QList<PrinterEntry> printers_;
    PrinterOptions options_;
    std::map<QString, Learned> learned_;
    QHash<QString, int> pendingFetches_;
    std::function<QString()> outputFolder_;
    bool watching_ = false;
    QHash<QString, PrinterStatus> statuses_;
    QHash<QString, PrinterReport> reports_;
    // The printers' JPEG bytes, by printer and card name, within a budget: one pushed out is
    // read again when asked for.
    QCache<QString, QByteArray> thumbnails_{64 * 1024 * 1024};
    // Timelapses asked for by name and not yet fetched, by printer, so a second ask waits for
    // the first instead of fetching it twice.
    QHash<QString, QSet<QString>> namedFetches_;
    QSet<QString> thumbnailsAsked_;
    // Workers of removed printers stay until this goes, so removing never waits on a printer.
    std::vector<std::unique_ptr<BackgroundWorker>> retired_;
    std::map<QString, std::unique_ptr<BackgroundWorker>> workers_;
    std::map<QString, std::unique_ptr<BackgroundWorker>> watchers_; // one report connection each
    BackgroundWorker learning_; // learning keys and trusting them, before a printer has its own
};

} // namespace reelmend
