// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printers.h"

#include "model/printer_messages.h"
#include "platform/secrets.h"
#include "printer/known_printers.h"
#include "printer/network_library.h"
#include "printer/printer_error.h"

#include <QDir>
#include <QPointer>

namespace reelmend {
namespace {

// Holds the window's printers and runs learning, trusting, card listing, fetching, thumbnails and
// report watching for them. A request starts on the main thread, gets the access code from the
// secret store, copies what it needs into a job and hands that to a worker. The job touches no
// member state: it posts its results back, and the posted functions change the maps and emit the
// signals, so no locks are needed. A printer's serial is its id throughout. Answers can come after
// a printer was removed or added anew, so the code looks the printer up again when they arrive.
std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The printers and options are read through store_ in the initialiser list, so store_ must stay
// declared before them.
Printers::Printers(QSettings& settings, std::shared_ptr<Secrets> secrets,
                   printer_jobs::PrinterFiles files, QObject* parent)
    : QObject(parent)
    , store_(settings)
    , secrets_(std::move(secrets))
    , files_(std::move(files))
    , printers_(store_.printers())
    , options_(store_.options()) {
    // Once per process, however often called; before this part's first worker starts.
    initialiseNetworkLibraries();
}

Printers::~Printers() {
    // Every job stops first, so none posts to a half-destroyed part.
    learning_.cancel();
    // Members are destroyed after this body, last declared first. The workers are declared last,
    // so they go before the maps and lists their posted functions use.
    for (auto& [id, worker] : watchers_) worker->cancel();
    for (auto& [id, worker] : workers_) worker->cancel();
    for (auto& worker : retired_) worker->cancel();
}

// The pointer leads into printers_ and holds only until that list changes, so copy what a job
// needs. An unknown id gives null.
const PrinterEntry* Printers::printer(const QString& id) const {
    for (const PrinterEntry& entry : printers_)
        if (entry.serial == id) return &entry;
    return nullptr;
}

void Printers::setOptions(const PrinterOptions& options) {
    // Setting the same options again writes nothing and emits nothing.
    if (options == options_) return;
    options_ = options;
    store_.setOptions(options_);
    emit optionsChanged();
}

QString Printers::fetchFolder() const {
    if (!options_.fetchFolder.isEmpty()) return options_.fetchFolder;
    // The source is optional, and calling an empty std::function would throw. A source that
    // answers with an empty folder falls through to the default as well.
    if (outputFolder_) {
        if (const QString chosen = outputFolder_(); !chosen.isEmpty()) return chosen;
    }
    return PrinterStore::defaultFetchFolder();
}

void Printers::setOutputFolderSource(std::function<QString()> outputFolder) {
    outputFolder_ = std::move(outputFolder);
}

// What is learned is kept by host in learned_, where trust looks for it. Learning the same host
// again replaces the earlier answer.
void Printers::learn(const QString& host, PrinterPorts ports) {
    const std::string address = utf8(host);
    learning_.start([this, host, address, ports](const BackgroundWorker::Job& job) {
        try {
            const PrinterIdentity identity = learnPrinterIdentity(address, ports.ftps);
            job.post([this, host, identity, ports] {
                // The ports are kept with the identity, so trust logs in and saves the printer
                // with the same ports the key was learned on.
                learned_[host] = {identity, ports};
                emit identityLearned(host, QString::fromStdString(identity.serial),
                                     QString::fromStdString(keyFingerprint(identity.keySha256)));
            });
        } catch (const std::exception& error) {
            // The text is made here because the exception lives only as long as this handler,
            // while the post runs later.
            const QString message = printerFailureText(host, error);
            job.post([this, host, message] { emit learnFailed(host, message); });
        }
    });
}

// Runs in steps, each depending on the one before: find the learned key, compare it with the one
// shown, log in on the worker, keep the access code, and only then add the printer. A failure at
// any step ends in trustFailed and leaves the list as it was.
void Printers::trust(const QString& host, const QString& accessCode, const QString& name,
                     const QString& model, const QString& shownFingerprint) {
    const auto found = learned_.find(host);
    if (found == learned_.end()) {
        emit trustFailed(host, printerNotLearnedText(host));
        return;
    }
    // A copy, since another learn may replace the entry in learned_ while the login runs.
    const Learned learned = found->second;
    // Another answer may have come in since the user was shown a key: only that key is trusted.
    if (!shownFingerprint.isEmpty() &&
        QString::fromStdString(keyFingerprint(learned.identity.keySha256)) != shownFingerprint) {
        emit trustFailed(host, keyNotShownText(host));
        return;
    }
    const printer_jobs::CardAccess access{utf8(host), learned.ports.ftps, learned.identity.serial,
                                          utf8(accessCode)};
    const QString serial = QString::fromStdString(learned.identity.serial);
    // A name of only spaces counts as none and gives way to the serial; " Desk " is saved as
    // "Desk".
    const PrinterEntry entry{serial, host, name.trimmed().isEmpty() ? serial : name.trimmed(),
                             model, learned.ports};
    const printer_jobs::PrinterFiles files = files_;
    learning_.start(
        [this, access, learned, files, entry, accessCode](const BackgroundWorker::Job& job) {
            try {
                printer_jobs::trust(access, learned.identity, files);
            } catch (const std::exception& error) {
                const QString message = printerFailureText(entry.host, error);
                job.post([this, host = entry.host, message] { emit trustFailed(host, message); });
                return;
            }
            job.post([this, entry, accessCode] {
                // The learned key is used up by a successful login. If keeping the code fails
                // after this, the host has to be learned again before trust can be tried again.
                learned_.erase(entry.host);
                if (!secrets_) {
                    emit trustFailed(entry.host, accessCodeNotKeptText());
                    return;
                }
                // The secret store may answer after this object is gone, so the callback holds a
                // guarded pointer instead of this.
                QPointer<Printers> self(this);
                secrets_->store(secretKey(entry.serial), accessCode, [self, entry](bool kept) {
                    if (!self) return;
                    if (!kept) {
                        emit self->trustFailed(entry.host, accessCodeNotKeptText());
                        return;
                    }
                    self->addPrinter(entry);
                });
            });
        });
}

// Printers are matched by serial, so the list holds each one once. For a known printer only the
// host and ports are taken over; its name and model stay.
void Printers::addPrinter(const PrinterEntry& entry) {
    bool replaced = false;
    for (PrinterEntry& existing : printers_) {
        if (existing.serial != entry.serial) continue;
        // The same printer again, perhaps at a new address: it keeps its name.
        existing.host = entry.host;
        existing.ports = entry.ports;
        replaced = true;
    }
    if (!replaced) printers_.append(entry);
    save();
    // A key changed before is trusted anew now; the report connection starts again with it.
    statuses_.remove(entry.serial);
    // The old watcher must go first, since watch starts nothing while one is present. The status
    // is cleared before it too, because setStatus would hold on to a changed key.
    retire(watchers_, entry.serial);
    if (watching_) watch(entry.serial);
    emit printersChanged();
    emit printerAdded(entry.serial);
}

void Printers::remove(const QString& id) {
    const PrinterEntry* entry = printer(id);
    if (!entry) return;
    // Leaving the list comes first: applyReport, withAccessCode and the thumbnail posts check the
    // list, so late answers for this printer are dropped.
    printers_.removeIf([&id](const PrinterEntry& each) { return each.serial == id; });
    save();
    retire(workers_, id);
    retire(watchers_, id);
    // A fetch that ends later finds no count, and endFetch then returns without a signal.
    pendingFetches_.remove(id);
    statuses_.remove(id);
    reports_.remove(id);
    namedFetches_.remove(id);
    // keys() gives a copy, so removing while looping is fine. The prefix ends in a slash, so
    // removing "A1" leaves the thumbnails of "A12" alone.
    for (const QString& key : thumbnails_.keys())
        if (key.startsWith(thumbnailKey(id, {}))) thumbnails_.remove(key);
    if (secrets_) secrets_->remove(secretKey(id), [] {});
    // The job gets copies of the path and serial and uses nothing of this object. The file work
    // stays off the main thread.
    const std::filesystem::path known = files_.knownPrinters;
    const std::string serial = utf8(id);
    learning_.start([known, serial](const BackgroundWorker::Job&) {
        try {
            KnownPrinters(known).forget(serial);
        } catch (const std::exception&) {
            // A key left pinned only means the printer's old key is trusted if added again.
        }
    });
    emit printersChanged();
}

void Printers::retire(std::map<QString, std::unique_ptr<BackgroundWorker>>& workers,
                      const QString& id) {
    const auto worker = workers.find(id);
    if (worker == workers.end()) return;
    worker->second->cancel();
    // Ownership moves to retired_ before the entry is erased, so erasing destroys only an empty
    // pointer. The next request for this id gets a new worker.
    retired_.push_back(std::move(worker->second));
    workers.erase(worker);
}

BackgroundWorker& Printers::workerFor(const QString& id) {
    // The first request for an id inserts an empty pointer, which is filled here. Later requests
    // share that worker and so its one connection.
    auto& worker = workers_[id];
    if (!worker) worker = std::make_unique<BackgroundWorker>();
    return *worker;
}

// Storing, reading and removing a code all build the key here. With another prefix, codes already
// stored would no longer be found.
QString Printers::secretKey(const QString& id) const {
    return QStringLiteral("printer-access-code/") + id;
}

void Printers::withAccessCode(const QString& id,
                              std::function<void(const printer_jobs::CardAccess&)> withCode,
                              std::function<void()> without, bool quietly) {
    QPointer<Printers> self(this);
    const auto answer = [self, id, withCode, without, quietly](std::optional<QString> code) {
        if (!self) return;
        // The printer is looked up only now, since it may have been removed or moved to another
        // host while the code was read. If it is gone, nothing is announced, but the without
        // function still runs so the caller can undo its bookkeeping.
        const PrinterEntry* entry = self->printer(id);
        if (!entry || !code) {
            if (entry && !quietly)
                emit self->printerFailed(id, accessCodeUnreadableText(entry->name));
            if (without) without();
            return;
        }
        // The printer was found just above, so withCode may use printer(id) without a null check,
        // as its callers here do.
        withCode({utf8(entry->host), entry->ports.ftps, utf8(entry->serial), utf8(*code)});
    };
    if (secrets_)
        secrets_->read(secretKey(id), answer);
    else
        answer(std::nullopt);
}

void Printers::refreshCard(const QString& id) {
    withAccessCode(id, [this, id](const printer_jobs::CardAccess& access) {
        const printer_jobs::PrinterFiles files = files_;
        const QString name = printer(id)->name;
        // The report is copied on the main thread, because reports_ must not be read from the
        // worker.
        const std::optional<PrinterReport> report = lastReport(id);
        workerFor(id).start([this, id, name, access, files,
                             report](const BackgroundWorker::Job& job) {
            try {
                const QList<PrinterCardEntry> card = printer_jobs::listCard(access, files, report);
                job.post([this, id, card] { emit cardListed(id, card); });
            } catch (const std::exception& error) {
                // A job stopped on purpose often ends in an error too; that one is not shown.
                if (job.isCancelled()) return;
                const QString message = printerFailureText(name, error);
                job.post([this, id, message] { emit printerFailed(id, message); });
            }
        });
    });
}

void Printers::fetch(const QString& id, const QString& cardName) {
    // An empty name means everything new to queueFetch, so it must not get through from here.
    if (!cardName.isEmpty()) queueFetch(id, cardName);
}

void Printers::fetchNew(const QString& id) {
    queueFetch(id, {});
}

void Printers::cancelFetches(const QString& id) {
    // Looked up with find, so no worker is made just to be cancelled. Card listings and thumbnail
    // jobs run on this same worker and get the cancel too.
    if (const auto worker = workers_.find(id); worker != workers_.end()) worker->second->cancel();
}

// Each accepted request raises the pending count by one, and endFetch takes it down again, either
// from the job's last post or at once when there is no access code. The signal comes only as the
// count leaves zero: a second request makes it 2 silently.
void Printers::queueFetch(const QString& id, const QString& cardName) {
    if (!printer(id)) return;
    // Asked for again while the first ask still waits or runs: that one fetches it.
    if (!cardName.isEmpty()) {
        QSet<QString>& named = namedFetches_[id];
        // Only requests by name are held back like this; two requests for everything new are both
        // queued.
        if (named.contains(cardName)) return;
        named.insert(cardName);
    }
    // Counted from the request on, so the window shows it queued while the code is read.
    if (pendingFetches_[id]++ == 0) emit fetchingChanged(id);
    // Folder, delete option and last report are fixed at the time of asking, so changing the
    // options later does not touch requests already queued.
    const printer_jobs::FetchOrder order{utf8(cardName), fetchFolder().toStdString(),
                                         options_.deleteAfterFetch, lastReport(id)};
    withAccessCode(
        id,
        [this, id, order](const printer_jobs::CardAccess& access) {
            const printer_jobs::PrinterFiles files = files_;
            const QString name = printer(id)->name;
            workerFor(id).start([this, id, name, access, files,
                                 order](const BackgroundWorker::Job& job) {
                // Shared, because the worker fills the list while the last post reads it on the
                // main thread after the job's own variables are gone.
                auto batch = std::make_shared<QList<FetchedPrinterTimelapse>>();
                // One pacer for each timelapse and phase, made at its first progress call, so one
                // phase's pacing does not hold back the next. The callbacks refer to this map and
                // other locals, so they may run only while the fetch call below does.
                std::map<std::pair<std::string, FetchPhase>, std::function<void(double)>> paced;
                printer_jobs::FetchCallbacks callbacks;
                callbacks.isCancelled = job.cancellationTest();
                callbacks.planned = [&](const QList<PlannedPrinterFetch>& planned) {
                    job.post([this, id, planned] { emit fetchPlanned(id, planned); });
                };
                callbacks.progress = [&](const std::string& card, FetchPhase phase,
                                         double fraction) {
                    auto& report = paced[{card, phase}];
                    if (!report) {
                        const QString shown = QString::fromStdString(card);
                        report = job.pacedProgress([this, id, shown, phase](double done) {
                            emit fetchProgress(id, shown, phase, done);
                        });
                    }
                    report(fraction);
                };
                callbacks.placed = [&](const std::string& card, const std::string& file) {
                    const QString shown = QString::fromStdString(card);
                    const QString placed = QString::fromStdString(file);
                    job.post(
                        [this, id, shown, placed] { emit timelapsePlaced(id, shown, placed); });
                };
                callbacks.deleteFailed = [&](const std::string& card, const std::exception& error) {
                    // Told as a printer failure, not a timelapse failure: what went wrong is the
                    // deleting on the card.
                    const QString message =
                        deleteFailureText(name, QString::fromStdString(card), error);
                    job.post([this, id, message] { emit printerFailed(id, message); });
                };
                callbacks.fetched = [&](const FetchedPrinterTimelapse& fetched) {
                    // Goes two ways: into the batch for the summary at the end, and out at once as
                    // a signal of its own.
                    batch->append(fetched);
                    job.post([this, id, fetched] { emit timelapseFetched(id, fetched); });
                };
                callbacks.failed = [&](const std::string& card, const std::exception& error) {
                    const QString shown = QString::fromStdString(card);
                    const QString message = timelapseFailureText(name, shown, error);
                    job.post(
                        [this, id, shown, message] { emit timelapseFailed(id, shown, message); });
                };
                try {
                    printer_jobs::fetch(access, files, order, callbacks);
                } catch (const std::exception& error) {
                    if (!job.isCancelled()) {
                        // Errors that end the whole request land here. A request by name speaks of
                        // that timelapse, one for everything new of the printer.
                        const QString message =
                            order.cardName.empty()
                                ? printerFailureText(name, error)
                                : timelapseFailureText(name, QString::fromStdString(order.cardName),
                                                       error);
                        job.post([this, id, message] { emit printerFailed(id, message); });
                    }
                }
                // Stands after the handler, so a failed request is closed as well, with whatever
                // it had fetched. The batch is announced before endFetch, so isFetching is still
                // true for those who receive it.
                job.post([this, id, batch, cardName = QString::fromStdString(order.cardName)] {
                    emit fetchBatchFinished(id, *batch);
                    endFetch(id, cardName);
                });
            });
        },
        [this, id, cardName] { endFetch(id, cardName); });
}

void Printers::endFetch(const QString& id, const QString& cardName) {
    // Frees the name, so the same timelapse can be asked for again.
    if (!cardName.isEmpty()) {
        if (const auto named = namedFetches_.find(id); named != namedFetches_.end())
            named->remove(cardName);
    }
    const auto pending = pendingFetches_.find(id);
    if (pending == pendingFetches_.end()) return;
    // With two requests pending, the first to end takes the count from 2 to 1 and stays silent;
    // the second takes it to 0. The entry is erased before the signal, so receivers already see
    // isFetching as false.
    if (--pending.value() > 0) return;
    pendingFetches_.erase(pending);
    emit fetchingChanged(id);
}

std::optional<PrinterReport> Printers::lastReport(const QString& id) const {
    if (const auto found = reports_.constFind(id); found != reports_.cend()) return *found;
    return std::nullopt;
}

void Printers::startWatching() {
    if (watching_) return;
    // Set before the loop, since the callback in watch starts nothing while this is false, and it
    // may run during the call.
    watching_ = true;
    for (const PrinterEntry& entry : std::as_const(printers_)) watch(entry.serial);
}

void Printers::stopWatching() {
    // Cleared first, so an access code still being read starts no watcher when it arrives.
    // Statuses and reports stay as they were.
    watching_ = false;
    for (const PrinterEntry& entry : std::as_const(printers_)) retire(watchers_, entry.serial);
}

void Printers::watch(const QString& id) {
    withAccessCode(
        id,
        [this, id](const printer_jobs::CardAccess& access) {
            // Checked after the code was read: watching may have stopped meanwhile, or another
            // call may have started a watcher for this printer already.
            if (!watching_ || watchers_.contains(id)) return;
            const PrinterEntry* entry = printer(id);
            const QString name = entry->name;
            const std::uint16_t port = entry->ports.mqtt;
            const printer_jobs::PrinterFiles files = files_;
            auto& watcher = watchers_[id];
            watcher = std::make_unique<BackgroundWorker>();
            watcher->start([this, id, name, access, port, files](const BackgroundWorker::Job& job) {
                try {
                    printer_jobs::watchReports(
                        access, port, files,
                        [&](const PrinterReport& report) {
                            job.post([this, id, report] { applyReport(id, report); });
                        },
                        job.cancellationTest(),
                        [&](bool connected) {
                            // A connection with no earlier report changes nothing: the status
                            // waits for the first report.
                            job.post([this, id, connected] {
                                if (!connected) {
                                    setStatus(id, {PrinterStatus::Kind::offline});
                                    return;
                                }
                                // Back again: what it said last stands until it says more (a
                                // report that has not changed is not told again).
                                if (const auto last = lastReport(id)) applyReport(id, *last);
                            });
                        });
                } catch (const std::exception& error) {
                    // Stopping or retiring a watcher must not show the printer as offline or raise
                    // a message.
                    if (job.isCancelled()) return;
                    const bool keyChanged = [&] {
                        const auto* failure = dynamic_cast<const PrinterException*>(&error);
                        return failure && failure->error() == PrinterError::keyChanged;
                    }();
                    const QString message = printerFailureText(name, error);
                    // The ended worker stays in watchers_ until it is retired, so watch starts no
                    // second one for this printer before then.
                    job.post([this, id, message, keyChanged] {
                        setStatus(id, {keyChanged ? PrinterStatus::Kind::keyChanged
                                                  : PrinterStatus::Kind::offline});
                        emit printerFailed(id, message);
                    });
                }
            });
        },
        // Without its code the printer cannot be asked; it reads as offline, not connecting.
        [this, id] { setStatus(id, {PrinterStatus::Kind::offline}); });
}

void Printers::applyReport(const QString& id, const PrinterReport& report) {
    // A report posted before the printer was removed can still arrive here.
    if (!printer(id)) return;
    // Read before the new report replaces it, since the end of a print shows only in the change
    // between the two. The first report after the start has none before it, so a print that ended
    // earlier sets off no fetch.
    const std::optional<PrinterReport> before = lastReport(id);
    reports_.insert(id, report);
    PrinterStatus status{PrinterStatus::Kind::idle};
    // A report that gives no state counts as idle.
    switch (report.state.value_or(PrintState::idle)) {
    case PrintState::idle:
        break;
    // Preparing, running and paused look the same to the user; only these carry a job name and
    // percentage.
    case PrintState::prepare:
    case PrintState::running:
    case PrintState::pause:
        status = {PrinterStatus::Kind::printing, QString::fromStdString(report.jobName),
                  report.percent};
        break;
    case PrintState::finish:
        status.kind = PrinterStatus::Kind::finished;
        break;
    case PrintState::failed:
        status.kind = PrinterStatus::Kind::failed;
        break;
    }
    setStatus(id, status);
    // A print seen running that has ended: its timelapse is complete now.
    if (options_.fetchWhenFinished && before && before->recording() && report.jobEnded())
        fetchNew(id);
}

void Printers::setStatus(const QString& id, const PrinterStatus& status) {
    // value() gives a default status for an unknown id, so contains() is needed to tell a stored
    // one from none. Without it, a first status equal to the default would be neither stored nor
    // announced.
    if (statuses_.value(id) == status && statuses_.contains(id)) return;
    // A changed key stays said until the printer is added again.
    if (statuses_.value(id).kind == PrinterStatus::Kind::keyChanged) return;
    statuses_.insert(id, status);
    emit statusChanged(id);
}

QString Printers::thumbnailKey(const QString& id, const QString& cardName) const {
    // The slash closes the id, which lets remove find all of one printer's keys by their
    // beginning.
    return id + QLatin1Char('/') + cardName;
}

std::optional<QByteArray> Printers::thumbnail(const QString& id, const QString& cardName) const {
    // An empty array and no value differ: the first was loaded and has no picture, the second is
    // not in the cache.
    if (const QByteArray* found = thumbnails_.object(thumbnailKey(id, cardName))) return *found;
    return std::nullopt;
}

void Printers::loadThumbnails(const QString& id, const QStringList& cardNames) {
    std::vector<std::string> wanted;
    QStringList asked;
    for (const QString& cardName : cardNames) {
        const QString key = thumbnailKey(id, cardName);
        // Asked keys are noted as the loop goes, so a name given twice in one list is also read
        // only once.
        if (thumbnails_.contains(key) || thumbnailsAsked_.contains(key)) continue;
        thumbnailsAsked_.insert(key);
        asked.append(key);
        wanted.push_back(utf8(cardName));
    }
    if (wanted.empty()) return;
    // Names not loaded, because the job failed or was cancelled, may be asked for again.
    const auto release = [this, asked] {
        for (const QString& key : asked) thumbnailsAsked_.remove(key);
    };
    withAccessCode(
        id,
        [this, id, wanted, release](const printer_jobs::CardAccess& access) {
            const printer_jobs::PrinterFiles files = files_;
            // All the wanted names go into one job, on the worker that also runs this printer's
            // fetches.
            workerFor(id).start(
                [this, id, wanted, release, access, files](const BackgroundWorker::Job& job) {
                    try {
                        printer_jobs::readThumbnails(
                            access, files, wanted,
                            [&](const std::string& cardName, std::string bytes) {
                                const QString name = QString::fromStdString(cardName);
                                const QByteArray jpeg = QByteArray::fromStdString(bytes);
                                job.post([this, id, name, jpeg] {
                                    // Without this check, a late thumbnail would put a removed
                                    // printer's bytes back in the cache.
                                    if (!printer(id)) return;
                                    // The cache takes ownership of the new array. Its cost is its
                                    // size in bytes, so the budget of 67108864 holds 2048
                                    // thumbnails of 32768 bytes; an empty one counts as 1, so it
                                    // takes up budget too.
                                    thumbnails_.insert(thumbnailKey(id, name), new QByteArray(jpeg),
                                                       std::max<qsizetype>(jpeg.size(), 1));
                                    emit thumbnailLoaded(id, name);
                                });
                            },
                            job.cancellationTest());
                    } catch (const std::exception&) {
                        // No thumbnails this time: the rows keep their placeholder.
                    }
                    // Posted after the thumbnails themselves, so a loaded name is in the cache
                    // before it leaves the asked set. One pushed out of the cache later can then
                    // be asked for again.
                    job.post(release);
                });
        },
        // Thumbnails are asked for again as the list scrolls: reading the card has said it.
        release, true);
}

void Printers::save() {
    // Writes the whole list; addPrinter and remove call it before they announce the change.
    store_.setPrinters(printers_);
}

} // namespace reelmend
