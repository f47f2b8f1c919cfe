// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long the main window's event loop goes without turning while it has work to do.
// A 1 ms timer is the probe: the longest gap between two of its ticks is the stall.
//
//   thumbnail_stall [--no-thumbnails] [--observe-ms N] AVI...
//     Opens the window offscreen on a list of finished videos (AVIs with their movies beside
//     them), from the show until every thumbnail the window asked for is in (the rows it has
//     built: those in sight and a screenful around them), and for at least --observe-ms. With
//     --no-thumbnails the pictures are never decoded, which gives the same window's baseline.
//     Prints "stall_ms=S thumbnails_ms=T pictures=N" (T is the time from the show until the
//     last picture was in; 0 without thumbnails).
//
//   thumbnail_stall --rows N
//     Opens the empty window, then adds a folder of N AVIs (empty files: nothing is repaired)
//     as one batch, lets the list settle for a second, and clears it again. Prints
//     "add_stall_ms=A clear_stall_ms=C rows=N".
//
//   thumbnail_stall --printer HOST FTPS_PORT      (the access code in REELMEND_ACCESS_CODE)
//     Opens the empty window, adds the printer (learning and trusting its key), then opens its
//     card in the Printers section and watches from the click until the listing and the
//     thumbnails of the rows in sight are in, and a second more. Prints
//     "card_stall_ms=S entries=N thumbnails=T".
#include "help/help_search.h"
#include "model/app_model.h"
#include "platform/desktop_folder_access.h"
#include "platform/freedesktop_desktop.h"
#include "platform/keychain_secrets.h"
#include "platform/libav_media_info.h"
#include "platform/preference_keys.h"
#include "platform/qt_scheduler.h"
#include "platform/translations.h"
#include "ui/main_window.h"
#include "ui/thumbnail_cache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace reelmend;

// The longest gap between two ticks of a 1 ms timer since the last reset.
class StallProbe {
public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longestGap_ = std::max(longestGap_, now - lastTick_);
            lastTick_ = now;
            if (onTick) onTick(now);
        });
        clock_.start();
        timer_.start();
    }
    void reset() {
        longestGap_ = 0;
        lastTick_ = clock_.nsecsElapsed();
    }
    double longestMs() const { return static_cast<double>(longestGap_) / 1e6; }
    qint64 now() const { return clock_.nsecsElapsed(); }

    std::function<void(qint64 now)> onTick;

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 lastTick_ = 0;
    qint64 longestGap_ = 0;
};

int measureThumbnails(AppModel& model, MainWindow& window, bool thumbnails, qint64 observeMs,
                      const QList<QUrl>& files) {
    ThumbnailCache& cache = window.thumbnails();
    cache.setEnabled(thumbnails);
    model.addFiles(files);
    // The earlier movies are read on a worker; their last frames arrive in turn.
    QElapsedTimer waiting;
    waiting.start();
    const auto allKnown = [&model] {
        return std::all_of(model.items().begin(), model.items().end(),
                           [](const RepairItem& item) { return item.lastFrame.has_value(); });
    };
    while (!allKnown() && waiting.elapsed() < 60'000) QApplication::processEvents();
    for (const RepairItem& item : model.items()) {
        if (!item.state.isFinished() || !item.lastFrame) {
            std::fprintf(stderr, "no earlier movie with a readable last frame for %s\n",
                         qPrintable(item.inputURL.path()));
            return 1;
        }
    }

    QSet<FrameLocation> arrived;
    QObject::connect(&cache, &ThumbnailCache::finished, &cache, [&](const FrameLocation& frame) {
        if (cache.request(frame) != ThumbnailCache::State::ready) {
            std::fprintf(stderr, "a thumbnail did not decode: %s\n",
                         qPrintable(frame.fileURL.path()));
            QApplication::exit(1);
        }
        arrived.insert(frame);
    });

    StallProbe probe;
    qint64 allInAt = -1;
    probe.onTick = [&](qint64 now) {
        const bool allIn =
            !thumbnails || (cache.decodesStarted() > 0 && arrived.size() == cache.decodesStarted());
        if (allInAt < 0 && allIn) allInAt = now;
        if (allInAt >= 0 && now >= observeMs * 1'000'000) QApplication::exit(0);
        if (now > 120'000'000'000) QApplication::exit(1); // two minutes: something hangs
    };
    window.show();
    const int status = QApplication::exec();
    if (status != 0) return status;
    std::printf("stall_ms=%.2f thumbnails_ms=%.1f pictures=%lld\n", probe.longestMs(),
                thumbnails ? static_cast<double>(allInAt) / 1e6 : 0.0,
                static_cast<long long>(arrived.size()));
    return 0;
}

int measureRows(AppModel& model, MainWindow& window, int rows) {
    QTemporaryDir card;
    for (int i = 0; i < rows; ++i) {
        QFile file(card.filePath(QStringLiteral("print_%1.avi").arg(i, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) return 1;
    }
    window.show();
    StallProbe probe;
    double addStall = 0;
    // Settled first, then the batch arrives; a second later the list is cleared.
    QTimer::singleShot(500, [&] {
        probe.reset();
        model.addFiles({QUrl::fromLocalFile(card.path())});
        QTimer::singleShot(1500, [&] {
            addStall = probe.longestMs();
            if (model.items().size() != rows) QApplication::exit(1);
            probe.reset();
            model.clearAll();
            QTimer::singleShot(1500, [] { QApplication::exit(0); });
        });
    });
    const int status = QApplication::exec();
    if (status != 0) return status;
    std::printf("add_stall_ms=%.2f clear_stall_ms=%.2f rows=%d\n", addStall, probe.longestMs(),
                rows);
    return model.items().isEmpty() ? 0 : 1;
}

int measurePrinterCard(AppModel& model, MainWindow& window, const QString& host,
                       std::uint16_t port) {
    const char* code = std::getenv("REELMEND_ACCESS_CODE");
    if (!code) {
        std::fprintf(stderr, "thumbnail_stall --printer needs REELMEND_ACCESS_CODE\n");
        return 2;
    }
    Printers& printers = model.printers();
    const auto fail = [](const QString&, const QString& message) {
        std::fprintf(stderr, "thumbnail_stall: %s\n", qPrintable(message));
        QApplication::exit(1);
    };
    QObject::connect(&printers, &Printers::learnFailed, fail);
    QObject::connect(&printers, &Printers::trustFailed, fail);
    QObject::connect(&printers, &Printers::printerFailed, fail);
    QObject::connect(&printers, &Printers::identityLearned, [&](const QString& learnedHost) {
        printers.trust(learnedHost, QString::fromLocal8Bit(code));
    });
    StallProbe probe;
    qsizetype entries = -1;
    int thumbnails = 0;
    QObject::connect(&printers, &Printers::thumbnailLoaded, [&] { ++thumbnails; });
    QObject::connect(&printers, &Printers::cardListed,
                     [&](const QString&, const QList<PrinterCardEntry>& card) {
                         entries = card.size();
                         // The rows in sight ask for their pictures once the list rests.
                         QTimer::singleShot(1500, [] { QApplication::exit(0); });
                     });
    QObject::connect(&printers, &Printers::printerAdded, [&] {
        // Settled first; then the card opens as a click opens it.
        QTimer::singleShot(1000, [&] {
            auto* disclosure =
                window.findChild<QToolButton*>(QStringLiteral("printerDisclosureButton"));
            if (!disclosure) {
                std::fprintf(stderr, "thumbnail_stall: no printer card in the window\n");
                QApplication::exit(1);
                return;
            }
            probe.reset();
            disclosure->click();
        });
    });
    window.show();
    // No report service answers here: port 9 refuses at once.
    printers.learn(host, {port, 9});
    QTimer::singleShot(120'000, [] { QApplication::exit(1); }); // something hangs
    const int status = QApplication::exec();
    if (status != 0) return status;
    std::printf("card_stall_ms=%.2f entries=%lld thumbnails=%d\n", probe.longestMs(),
                static_cast<long long>(entries), thumbnails);
    return entries > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    installTranslations(application, QLocale(QLocale::English));

    bool thumbnails = true;
    qint64 observeMs = 1000;
    int rows = 0;
    QString printerHost;
    std::uint16_t printerPort = 0;
    QList<QUrl> files;
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--no-thumbnails"))
            thumbnails = false;
        else if (arguments[i] == QLatin1String("--observe-ms") && i + 1 < arguments.size())
            observeMs = arguments[++i].toLongLong();
        else if (arguments[i] == QLatin1String("--rows") && i + 1 < arguments.size())
            rows = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--printer") && i + 2 < arguments.size()) {
            printerHost = arguments[++i];
            printerPort = arguments[++i].toUShort();
        } else
            files.append(QUrl::fromLocalFile(QFileInfo(arguments[i]).absoluteFilePath()));
    }
    if (printerHost.isEmpty() && files.isEmpty() == (rows <= 0)) {
        std::fprintf(stderr, "usage: thumbnail_stall [--no-thumbnails] [--observe-ms N] AVI...\n"
                             "       thumbnail_stall --rows N\n"
                             "       thumbnail_stall --printer HOST FTPS_PORT\n");
        return 2;
    }

    // Its own settings: nothing plays, opens or starts by itself, and no web service.
    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath(QStringLiteral("settings.ini")),
                       QSettings::IniFormat);
    settings.setValue(preference_keys::autoPlay, false);
    settings.setValue(preference_keys::revealWhenFinished, false);
    settings.setValue(preference_keys::autoConvert, false);
    AppModel model(settings, Services{std::make_shared<QtScheduler>(),
                                      std::make_shared<DesktopFolderAccess>(), nullptr,
                                      std::make_shared<FreedesktopDesktop>(),
                                      std::make_shared<LibavMediaInfo>(), AppConfig{},
                                      std::make_shared<KeychainSecrets>()});
    HelpTopicNotifier helpTopics;
    MainWindow window(model, helpTopics);
    if (!printerHost.isEmpty()) return measurePrinterCard(model, window, printerHost, printerPort);
    if (rows > 0) return measureRows(model, window, rows);
    return measureThumbnails(model, window, thumbnails, observeMs, files);
}
