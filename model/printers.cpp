// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printers.h"

#include "model/printer_messages.h"
#include "platform/secrets.h"
#include "printer/known_printers.h"
#include "printer/network_library.h"

#include <QPointer>

namespace reelmend {
namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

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
    for (auto& [id, worker] : workers_) worker->cancel();
    for (auto& worker : retired_) worker->cancel();
}

const PrinterEntry* Printers::printer(const QString& id) const {
    for (const PrinterEntry& entry : printers_)
        if (entry.serial == id) return &entry;
    return nullptr;
}

void Printers::setOptions(const PrinterOptions& options) {
    if (options == options_) return;
    options_ = options;
    store_.setOptions(options_);
    emit optionsChanged();
}

QString Printers::fetchFolder() const {
    return options_.fetchFolder.isEmpty() ? PrinterStore::defaultFetchFolder()
                                          : options_.fetchFolder;
}

void Printers::learn(const QString& host, PrinterPorts ports) {
    const std::string address = utf8(host);
    learning_.start([this, host, address, ports](const BackgroundWorker::Job& job) {
        try {
            const PrinterIdentity identity = learnPrinterIdentity(address, ports.ftps);
            job.post([this, host, identity, ports] {
                learned_[host] = {identity, ports};
                emit identityLearned(host, QString::fromStdString(identity.serial),
                                     QString::fromStdString(keyFingerprint(identity.keySha256)));
            });
        } catch (const std::exception& error) {
            const QString message = printerFailureText(host, error);
            job.post([this, host, message] { emit learnFailed(host, message); });
        }
    });
}

void Printers::trust(const QString& host, const QString& accessCode) {
    const auto found = learned_.find(host);
    if (found == learned_.end()) {
        emit trustFailed(host, printerNotLearnedText(host));
        return;
    }
    const Learned learned = found->second;
    const printer_jobs::CardAccess access{utf8(host), learned.ports.ftps, learned.identity.serial,
                                          utf8(accessCode)};
    const QString serial = QString::fromStdString(learned.identity.serial);
    const PrinterEntry entry{serial, host, serial, {}, learned.ports};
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
                learned_.erase(entry.host);
                if (!secrets_) {
                    emit trustFailed(entry.host, accessCodeNotKeptText());
                    return;
                }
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
    emit printersChanged();
    emit printerAdded(entry.serial);
}

void Printers::remove(const QString& id) {
    const PrinterEntry* entry = printer(id);
    if (!entry) return;
    printers_.removeIf([&id](const PrinterEntry& each) { return each.serial == id; });
    save();
    if (const auto worker = workers_.find(id); worker != workers_.end()) {
        worker->second->cancel();
        retired_.push_back(std::move(worker->second));
        workers_.erase(worker);
    }
    pendingFetches_.remove(id);
    if (secrets_) secrets_->remove(secretKey(id), [] {});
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

BackgroundWorker& Printers::workerFor(const QString& id) {
    auto& worker = workers_[id];
    if (!worker) worker = std::make_unique<BackgroundWorker>();
    return *worker;
}

QString Printers::secretKey(const QString& id) const {
    return QStringLiteral("printer-access-code/") + id;
}

void Printers::withAccessCode(const QString& id,
                              std::function<void(const printer_jobs::CardAccess&)> withCode,
                              std::function<void()> without) {
    QPointer<Printers> self(this);
    const auto answer = [self, id, withCode, without](std::optional<QString> code) {
        if (!self) return;
        const PrinterEntry* entry = self->printer(id);
        if (!entry || !code) {
            if (entry) emit self->printerFailed(id, accessCodeUnreadableText(entry->name));
            if (without) without();
            return;
        }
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
        workerFor(id).start([this, id, name, access, files](const BackgroundWorker::Job& job) {
            try {
                const QList<PrinterCardEntry> card =
                    printer_jobs::listCard(access, files, std::nullopt);
                job.post([this, id, card] { emit cardListed(id, card); });
            } catch (const std::exception& error) {
                if (job.isCancelled()) return;
                const QString message = printerFailureText(name, error);
                job.post([this, id, message] { emit printerFailed(id, message); });
            }
        });
    });
}

void Printers::fetch(const QString& id, const QString& cardName) {
    if (!cardName.isEmpty()) queueFetch(id, cardName);
}

void Printers::fetchNew(const QString& id) {
    queueFetch(id, {});
}

void Printers::cancelFetches(const QString& id) {
    if (const auto worker = workers_.find(id); worker != workers_.end()) worker->second->cancel();
}

void Printers::queueFetch(const QString& id, const QString& cardName) {
    if (!printer(id)) return;
    // Counted from the request on, so the window shows it queued while the code is read.
    if (pendingFetches_[id]++ == 0) emit fetchingChanged(id);
    const printer_jobs::FetchOrder order{utf8(cardName), fetchFolder().toStdString(),
                                         options_.deleteAfterFetch};
    withAccessCode(
        id,
        [this, id, order](const printer_jobs::CardAccess& access) {
            const printer_jobs::PrinterFiles files = files_;
            const QString name = printer(id)->name;
            workerFor(id).start([this, id, name, access, files,
                                 order](const BackgroundWorker::Job& job) {
                auto batch = std::make_shared<QList<FetchedPrinterTimelapse>>();
                std::map<std::pair<std::string, FetchPhase>, std::function<void(double)>> paced;
                printer_jobs::FetchCallbacks callbacks;
                callbacks.isCancelled = job.cancellationTest();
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
                callbacks.fetched = [&](const FetchedPrinterTimelapse& fetched) {
                    batch->append(fetched);
                    job.post([this, id, fetched] { emit timelapseFetched(id, fetched); });
                };
                callbacks.failed = [&](const std::string& card, const std::exception& error) {
                    const QString message =
                        timelapseFailureText(name, QString::fromStdString(card), error);
                    job.post([this, id, message] { emit printerFailed(id, message); });
                };
                try {
                    printer_jobs::fetch(access, files, order, callbacks);
                } catch (const std::exception& error) {
                    if (!job.isCancelled()) {
                        const QString message =
                            order.cardName.empty()
                                ? printerFailureText(name, error)
                                : timelapseFailureText(name, QString::fromStdString(order.cardName),
                                                       error);
                        job.post([this, id, message] { emit printerFailed(id, message); });
                    }
                }
                job.post([this, id, batch] {
                    emit fetchBatchFinished(id, *batch);
                    endFetch(id);
                });
            });
        },
        [this, id] { endFetch(id); });
}

void Printers::endFetch(const QString& id) {
    const auto pending = pendingFetches_.find(id);
    if (pending == pendingFetches_.end()) return;
    if (--pending.value() > 0) return;
    pendingFetches_.erase(pending);
    emit fetchingChanged(id);
}

void Printers::save() {
    store_.setPrinters(printers_);
}

} // namespace reelmend
