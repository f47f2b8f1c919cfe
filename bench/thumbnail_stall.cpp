// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window offscreen on a list of finished videos (AVIs with their movies beside
// them) and measures the longest time the main thread's event loop went without turning, from
// the moment the window is shown until every thumbnail is in, and for at least --observe-ms.
// A 1 ms timer is the probe: the longest gap between two of its ticks is the stall. With
// --no-thumbnails the pictures are never decoded, which gives the same window's baseline.
//
//   thumbnail_stall [--no-thumbnails] [--observe-ms N] AVI...
//
// Prints one line: "stall_ms=S thumbnails_ms=T pictures=N" (T is the time from the show until
// the last picture was in; 0 without thumbnails).
#include "help/help_search.h"
#include "model/app_model.h"
#include "platform/desktop_folder_access.h"
#include "platform/freedesktop_desktop.h"
#include "platform/libav_media_info.h"
#include "platform/preference_keys.h"
#include "platform/qt_scheduler.h"
#include "ui/main_window.h"
#include "ui/thumbnail_cache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace reelmend;
    QApplication application(argc, argv);

    bool thumbnails = true;
    qint64 observeMs = 1000;
    QList<QUrl> files;
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--no-thumbnails"))
            thumbnails = false;
        else if (arguments[i] == QLatin1String("--observe-ms") && i + 1 < arguments.size())
            observeMs = arguments[++i].toLongLong();
        else
            files.append(QUrl::fromLocalFile(QFileInfo(arguments[i]).absoluteFilePath()));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: thumbnail_stall [--no-thumbnails] [--observe-ms N] AVI...\n");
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
                                      std::make_shared<LibavMediaInfo>(), AppConfig{}});
    ThumbnailCache& cache = ThumbnailCache::of(model);
    cache.setEnabled(thumbnails);

    model.addFiles(files);
    QSet<FrameLocation> expected;
    for (const RepairItem& item : model.items()) {
        if (!item.state.isFinished() || !item.lastFrame) {
            std::fprintf(stderr, "no earlier movie with a readable last frame for %s\n",
                         qPrintable(item.inputURL.toLocalFile()));
            return 1;
        }
        expected.insert(*item.lastFrame);
    }
    if (!thumbnails) expected.clear();

    QSet<FrameLocation> arrived;
    QObject::connect(&cache, &ThumbnailCache::finished, &cache, [&](const FrameLocation& frame) {
        if (cache.request(frame) != ThumbnailCache::State::ready) {
            std::fprintf(stderr, "a thumbnail did not decode: %s\n",
                         qPrintable(frame.fileURL.toLocalFile()));
            QApplication::exit(1);
        }
        arrived.insert(frame);
    });

    HelpTopicNotifier helpTopics;
    MainWindow window(model, helpTopics);

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 allInAt = -1;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        if (allInAt < 0 && arrived.size() == expected.size()) allInAt = now;
        if (allInAt >= 0 && now >= observeMs * 1'000'000) QApplication::exit(0);
        if (now > 120'000'000'000) QApplication::exit(1); // two minutes: something hangs
    });

    clock.start();
    probe.start();
    window.show();
    const int status = QApplication::exec();
    if (status != 0) return status;
    std::printf("stall_ms=%.2f thumbnails_ms=%.1f pictures=%lld\n",
                static_cast<double>(longestGap) / 1e6,
                thumbnails ? static_cast<double>(allInAt) / 1e6 : 0.0,
                static_cast<long long>(arrived.size()));
    return 0;
}
