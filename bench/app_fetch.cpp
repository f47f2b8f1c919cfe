// SPDX-License-Identifier: GPL-3.0-or-later
// Fetches every new timelapse of a printer the way the window does: the application's model
// with its real parts, the printer added by learning and trusting its key, then "Fetch New",
// each timelapse becoming a row of the video list.
//
//   app_fetch HOST FTPS_PORT FOLDER      (the access code in REELMEND_ACCESS_CODE)
//
// Prints "fetch_s=S rows=N" (S from "Fetch New" until the batch is done; adding the printer
// is not timed, as it happens once). Exits 1 when something failed.
#include "model/app_model.h"
#include "platform/desktop_folder_access.h"
#include "platform/freedesktop_desktop.h"
#include "platform/keychain_secrets.h"
#include "platform/libav_media_info.h"
#include "platform/preference_keys.h"
#include "platform/qt_scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace reelmend;

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const char* code = std::getenv("REELMEND_ACCESS_CODE");
    if (argc != 4 || !code) {
        std::fprintf(stderr, "usage: REELMEND_ACCESS_CODE=CODE app_fetch HOST FTPS_PORT FOLDER\n");
        return 2;
    }
    const QString host = QString::fromLocal8Bit(argv[1]);
    const auto port = static_cast<std::uint16_t>(std::atoi(argv[2]));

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
    Printers& printers = model.printers();
    printers.setOptions({QString::fromLocal8Bit(argv[3]), false, false});

    QElapsedTimer clock;
    int status = 1;
    const auto fail = [&](const QString&, const QString& message) {
        std::fprintf(stderr, "app_fetch: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    };
    QObject::connect(&printers, &Printers::learnFailed, fail);
    QObject::connect(&printers, &Printers::trustFailed, fail);
    QObject::connect(&printers, &Printers::printerFailed, fail);
    QObject::connect(
        &printers, &Printers::timelapseFailed,
        [&](const QString& id, const QString&, const QString& message) { fail(id, message); });
    QObject::connect(&printers, &Printers::identityLearned, [&](const QString& learnedHost) {
        printers.trust(learnedHost, QString::fromLocal8Bit(code));
    });
    QObject::connect(&printers, &Printers::printerAdded, [&](const QString& id) {
        clock.start();
        printers.fetchNew(id);
    });
    QObject::connect(&printers, &Printers::fetchBatchFinished,
                     [&](const QString&, const QList<FetchedPrinterTimelapse>& batch) {
                         const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
                         std::printf("fetch_s=%.4f rows=%lld\n", seconds,
                                     static_cast<long long>(model.items().size()));
                         status = batch.isEmpty() ? 1 : 0;
                         QCoreApplication::exit(status);
                     });
    // No report service answers here: port 9 refuses at once.
    printers.learn(host, {port, 9});
    QTimer::singleShot(600'000, [] { QCoreApplication::exit(1); }); // something hangs
    return QCoreApplication::exec() == 0 ? status : 1;
}
