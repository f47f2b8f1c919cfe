// SPDX-License-Identifier: GPL-3.0-or-later
// reelmend: the desktop application. One window, one model, one running instance per user.
#include "app/application_menus.h"
#include "app/file_dialogs.h"
#include "app/launch_files.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "help/help_search.h"
#include "model/app_model.h"
#include "platform/app_config.h"
#include "platform/desktop_folder_access.h"
#include "platform/freedesktop_desktop.h"
#include "platform/keychain_secrets.h"
#include "platform/libav_media_info.h"
#include "platform/qt_scheduler.h"
#include "platform/translations.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <csignal>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// For scripts: quit once every file given has been repaired (or reused, or has failed).
constexpr char kQuitWhenDone[] = "--quit-when-done";

QStringList fileArguments(const QStringList& arguments) {
    QStringList files = arguments;
    files.removeAll(QLatin1String(kQuitWhenDone));
    return files;
}

// The files of one launch, this one's or a later one's, are one batch.
void addLaunchFiles(reelmend::AppModel& model, const QStringList& arguments) {
    const reelmend::LaunchFiles launch = reelmend::launchFiles(arguments);
    if (!launch.files.isEmpty() || !launch.notLocal.isEmpty())
        model.addFiles(launch.files, launch.notLocal);
}

void quitWhenDone(reelmend::AppModel& model) {
    const auto quitIfIdle = [&model] {
        if (!model.isProcessing() && model.videos().queuedCount() == 0) QApplication::quit();
    };
    QObject::connect(&model.repairRun(), &reelmend::RepairRun::isProcessingChanged, &model,
                     quitIfIdle);
    // Files that needed no repair never start a batch; the automatic start runs first.
    QTimer::singleShot(0, &model, [quitIfIdle] { QTimer::singleShot(0, quitIfIdle); });
}

} // namespace

int main(int argc, char** argv) {
    using namespace reelmend;
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillbrook"));
    QApplication::setApplicationName(QStringLiteral("Reelmend"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillbrook Reelmend"));
    QApplication::setApplicationVersion(QStringLiteral(REELMEND_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.quillbrook.Reelmend"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/reelmend.svg")));
    // The session's language (LANGUAGE, LC_MESSAGES, LANG), English when none is translated.
    installTranslations(application, QLocale::system());
    // A full disk or a file-size limit fails the write (and the unfinished movie is removed)
    // instead of ending the application.
    std::signal(SIGXFSZ, SIG_IGN);
    // FFmpeg's libraries speak to a terminal the desktop user never sees.
    av_log_set_level(AV_LOG_QUIET);

    const QStringList files = fileArguments(application.arguments().mid(1));
    SingleInstance instance(SingleInstance::defaultName());
    if (instance.forwardToRunningInstance(absoluteArguments(files))) return 0;
    instance.listen();

    // Before the model, so that it is still in place while a cancelled repair cleans up.
    QuitOnSignal quitOnSignal;
    QSettings settings;
    auto dialogs = std::make_shared<FileDialogs>();
    Services services{std::make_shared<QtScheduler>(),
                      std::make_shared<DesktopFolderAccess>(),
                      dialogs,
                      std::make_shared<FreedesktopDesktop>(),
                      std::make_shared<LibavMediaInfo>(),
                      AppConfig::load(),
                      std::make_shared<KeychainSecrets>()};
    AppModel model(settings, std::move(services));
    HelpTopicNotifier helpTopics;
    MainWindow window(model, helpTopics);
    dialogs->setParent(&window);
    installApplicationMenus(window, model, helpTopics);

    QObject::connect(&instance, &SingleInstance::filesReceived, &window,
                     [&window, &model](const QStringList& arguments) {
                         addLaunchFiles(model, arguments);
                         window.raise();
                         window.activateWindow();
                     });

    window.show();
    model.start();
    addLaunchFiles(model, files);
    if (application.arguments().contains(QLatin1String(kQuitWhenDone))) quitWhenDone(model);
    return application.exec();
}
