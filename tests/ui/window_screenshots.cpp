// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window offscreen in a few typical states, in a light and a dark palette, to
// PNG files in the folder given, so anyone can look at the window without a display.
#include "help/help_search.h"
#include "tests/support/model_fixture.h"
#include "tests/support/test_http_server.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <iostream>

using namespace reelmend;
using namespace reelmend::test;

namespace {

// Draws each state of the main window twice, first light and then dark, and leaves one picture per
// state and palette in the folder named on the command line. The states are small functions that
// main passes to render, which builds a new Scene and window for each, applies the function, lets
// the window come to rest and grabs it. A Scene holds a model whose clock, folder access and
// server are test doubles, so a state is reached by calling the model. The palette belongs to the
// whole application, so render sets it before it builds the window.
QPalette darkPalette() {
    QPalette dark;
    // Without a colour group, setColor fills active, inactive and disabled alike, so a disabled
    // control gets these same colours.
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1f, 0x1f, 0x22));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0xa0));
    dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x5a));
    return dark;
}

// Starts from the standard palette of Fusion, the style main also sets, and changes two roles
// only.
QPalette lightPalette() {
    QPalette light = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    light.setColor(QPalette::Highlight, QColor(0x1a, 0x6f, 0xe8));
    light.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x86));
    return light;
}

// Makes a list entry without touching the disk: the path is only text, so no such file has to
// exist. Progress is a fraction, so 0.426 stands for 42.6 percent and finished rows pass 1.
RepairItem row(const QString& name, RepairState state, double progress = 0) {
    RepairItem item;
    item.inputURL = QUrl::fromLocalFile(QStringLiteral("/home/maker/Timelapses/") + name);
    item.state = std::move(state);
    item.progress = progress;
    return item;
}

// One model on a throwaway settings file, with fakes for everything outside the process and a
// local server that offers an update when asked.
struct Scene {
    explicit Scene(const QString& stateFolder)
        : folder(stateFolder)
        , settings(QDir(stateFolder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        , model(settings, Services{scheduler, access, std::make_shared<ScriptedDialogs>(),
                                   std::make_shared<FakeDesktop>(),
                                   std::make_shared<FakeMediaInfo>(), configFor(server)}) {}
    // Static because it runs in the constructor's initialiser list, before the Scene is complete;
    // it needs only the server, which exists by then.
    static AppConfig configFor(const TestHttpServer& server) {
        AppConfig config;
        config.serviceURL = server.baseURL();
        config.websiteURL = QUrl(QStringLiteral("https://quillbrook.com/"));
        config.privacyPolicyURL = QUrl(QStringLiteral("https://quillbrook.com/privacy-policy/"));
        return config;
    }
    // Alternates scheduled work and Qt events, since an answer from the server may need both to
    // reach the model. The condition is tested before each turn, so one that already holds costs
    // nothing. After 2000 turns it returns without a word, and the picture shows whatever state
    // was reached.
    void settle(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            scheduler->runDue();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    QString folder;
    // Members are built in the order declared here, whatever the initialiser list says. The
    // server, scheduler, access and settings must stay above the model, which takes them in its
    // constructor and is destroyed before them.
    TestHttpServer server;
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeFolderAccess> access = std::make_shared<FakeFolderAccess>();
    QSettings settings;
    AppModel model;
    HelpTopicNotifier notifier;
};

// The light picture gets the plain name and the dark one a suffix: "about" becomes about.png and
// about-dark.png. The path is printed so that the caller can find the file.
void save(const QPixmap& picture, const QString& folder, const QString& name, bool dark) {
    const QString file =
        QDir(folder).filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral(".png")));
    picture.save(file);
    std::cout << file.toStdString() << '\n';
}

// setUp prepares the model; the returned widget (the window unless a sheet is named) is saved.
void render(const QString& folder, const QString& name, bool dark,
            const std::function<void(Scene&)>& setUp, const char* sheet = nullptr) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    const QString stateFolder = QDir(folder).filePath(QStringLiteral("state-") + name);
    // Both palettes use the same state folder for a name, so it is emptied first; otherwise
    // settings from the light pass or an earlier run could change the dark picture.
    QDir(stateFolder).removeRecursively();
    QDir().mkpath(stateFolder);
    // Declared before the window, so the model and notifier that the window was given outlive it.
    Scene scene(stateFolder);
    MainWindow window(scene.model, scene.notifier);
    window.resize(680, 760);
    window.show();
    // Runs after show(), so the changes reach a window that is already on display, and its
    // animations start as they would in use.
    setUp(scene);
    // Let the window's animations (state colours, banner, scrolling) run to their end.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // The size is asked for again in case the new state changed it, so the pictures of the window
    // come out alike; the shorter wait then lets the layout follow.
    window.resize(680, 760);
    clock.restart();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Sheets are found by object name. If none has that name the result is null, and no picture is
    // written and no path printed for this state.
    QWidget* shown = sheet ? window.findChild<QWidget*>(QString::fromLatin1(sheet)) : &window;
    if (shown) save(shown->grab(), folder, name, dark);
    QDir(stateFolder).removeRecursively();
}

// Two AVIs whose movies exist, added with Auto play on: a playlist whose first entry plays.
void playlist(Scene& scene) {
    const QDir dir(scene.folder);
    for (const char* name :
         {"benchy_0412.avi", "benchy_0412_fixed.mov", "vase_mode.avi", "vase_mode_fixed.mov"}) {
        // Opening for writing is enough to create the file, which stays empty; the destructor
        // closes it at the end of each turn.
        QFile file(dir.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
    }
    // The fake must know the folder before addFiles is called, because the files lie in it.
    scene.access->accessible.insert(scene.folder);
    scene.model.setAutoConvert(false);
    scene.model.addFiles({QUrl::fromLocalFile(dir.filePath(QStringLiteral("benchy_0412.avi"))),
                          QUrl::fromLocalFile(dir.filePath(QStringLiteral("vase_mode.avi")))});
    // Work that adding the files put on the scheduler runs first, so that a banner it raises is
    // also gone after the dismissal.
    scene.scheduler->runDue();
    scene.model.banners().dismissBanner();
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Checked after QApplication is built, because that removes the options Qt itself understands
    // from argc; what remains is the program name and the folder.
    if (argc != 2) {
        std::cerr << "usage: reelmend_window_screenshots FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    // No repair runs here: the rows and the processing flag are put straight into the model, which
    // keeps the progress bar at a fixed value. The finished row has 1800 frames in 60 seconds, or
    // 30 a second.
    const auto busy = [](Scene& scene) {
        AppModel& model = scene.model;
        RepairItem done = row(QStringLiteral("benchy_0412.avi"), RepairState::completed(), 1);
        done.outputURL =
            QUrl::fromLocalFile(QStringLiteral("/home/maker/Timelapses/benchy_0412_fixed.mov"));
        done.frameCount = 1800;
        done.duration = 60.0;
        RepairItem repairing =
            row(QStringLiteral("vase_mode_spiral.avi"), RepairState::repairing(), 0.426);
        AppModelTestAccess::setItems(
            model,
            {done, repairing, row(QStringLiteral("gearbox_housing.avi"), RepairState::queued())});
        AppModelTestAccess::setProcessing(model, true);
        // The list holds a copy of this item with the same id, so the local one can still name the
        // selected row.
        AppModelTestAccess::setSelectedItemID(model, repairing.id);
    };
    // The long file name and the long message show how a row copes with text wider than the
    // window.
    const auto failed = [](Scene& scene) {
        AppModelTestAccess::setItems(
            scene.model,
            {row(QStringLiteral("calibration_cube.avi"), RepairState::alreadyConverted(), 1),
             row(QStringLiteral("first_layer_test_with_a_rather_long_name_from_the_printer.avi"),
                 RepairState::failed(
                     QStringLiteral("The AVI appears to be truncated before a complete frame "
                                    "could be recovered.")))});
        scene.model.banners().reportError(
            QStringLiteral("first_layer_test.avi"),
            QStringLiteral("The AVI does not contain Motion JPEG video."), true);
    };
    const auto success = [](Scene& scene) {
        scene.model.banners().showBanner(
            BannerKind::success,
            QStringLiteral("Previously converted — using the existing MOV for benchy_0412.avi"),
            30);
    };
    // The answer must be in place before the check starts, and the check must end before the
    // picture is taken, hence the settle.
    const auto update = [](Scene& scene) {
        scene.server.respond(
            QStringLiteral("/wp-content/uploads/quillbrook-updates/reelmend.json"),
            {200,
             R"({"version":"1.4.2","download_url":"https://quillbrook.com/reelmend/",)"
             R"("message":"Faster repairs of very long timelapses."})",
             "application/json", false});
        scene.model.updates().checkForUpdates(true, false);
        scene.settle([&scene] { return !scene.model.updates().isCheckingForUpdates(); });
    };
    const auto collapsed = [&playlist = playlist](Scene& scene) {
        playlist(scene);
        // Relies on the playlist state having saved a playlist, as front() on an empty list is
        // undefined.
        scene.model.togglePlaylistExpansion(scene.model.playlists().savedPlaylists().front().id);
    };
    const auto about = [](Scene& scene) { scene.model.setShowingAbout(true); };
    // The check is finished before the dialog opens, so the dialog is opened on a model that
    // already has the result.
    const auto aboutChecked = [&update](Scene& scene) {
        update(scene);
        scene.model.setShowingAbout(true);
    };
    const auto help = [](Scene& scene) {
        scene.model.setHelpTopic(HelpTopic::vlc);
        scene.model.setShowingHelp(true);
    };
    // Ten states in two palettes make 20 pictures. The two waits in render take a second for each,
    // so a run lasts at least 20 seconds.
    for (const bool dark : {false, true}) {
        render(folder, QStringLiteral("empty"), dark, [](Scene&) {});
        render(folder, QStringLiteral("repairing"), dark, busy);
        render(folder, QStringLiteral("failed-with-banner"), dark, failed);
        render(folder, QStringLiteral("success-banner"), dark, success);
        render(folder, QStringLiteral("update-notice"), dark, update);
        render(folder, QStringLiteral("playlist-playing"), dark, playlist);
        render(folder, QStringLiteral("playlist-collapsed"), dark, collapsed);
        render(folder, QStringLiteral("about"), dark, about, "aboutDialog");
        render(folder, QStringLiteral("about-after-check"), dark, aboutChecked, "aboutDialog");
        render(folder, QStringLiteral("help-vlc"), dark, help, "helpDialog");
    }
    return 0;
}
