// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window offscreen in a few typical states, in a light and a dark palette, to
// PNG files in the folder given, so anyone can look at the window without a display. The window
// has its menu bar and sizes itself on a 1920×1080 screen as it would on a desktop.
#include "app/application_menus.h"
#include "help/help_search.h"
#include "platform/translations.h"
#include "tests/support/model_fixture.h"
#include "tests/support/printer_announcements.h"
#include "tests/support/printers_test_access.h"
#include "tests/support/test_http_server.h"
#include "tests/support/test_palettes.h"
#include "ui/add_printer_dialog.h"
#include "ui/main_window.h"
#include "ui/printer_card_view.h"
#include "ui/printers_section.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <iostream>

using namespace reelmend;
using namespace reelmend::test;

namespace {

// The offscreen platform's screen is 800×800 unless told otherwise, which would clamp the
// window's height where a desktop would not.
void useDesktopSizedScreen(QTemporaryFile& config) {
    config.open();
    config.write(R"({"screens": [{"name": "screenshots", "x": 0, "y": 0, "width": 1920,
                    "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

const QString kPrints = QStringLiteral("/home/maker/Timelapses/");

RepairItem row(const QString& name, RepairState state, double progress = 0) {
    RepairItem item;
    item.inputURL = LocalFile(kPrints + name);
    item.state = std::move(state);
    item.progress = progress;
    return item;
}

// One model on a throwaway settings file, with fakes for everything outside the process. Online,
// a local server answers the update checks (the window starts one as it opens); offline there is
// no service to ask, so no check runs at all.
struct Scene {
    Scene(const QString& stateFolder, bool online)
        : folder(stateFolder)
        , settings(QDir(stateFolder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        , model(settings, Services{scheduler, access, dialogs, std::make_shared<FakeDesktop>(),
                                   std::make_shared<FakeMediaInfo>(), configFor(server, online)}) {}
    static AppConfig configFor(const TestHttpServer& server, bool online) {
        AppConfig config = AppConfig::defaults();
        config.serviceURL = online ? server.baseURL() : QUrl();
        config.analyticsToken.clear();
        config.updatesFromDistribution = false;
        config.websiteURL = QUrl(QStringLiteral("https://quillbrook.com/"));
        config.privacyPolicyURL = QUrl(QStringLiteral("https://quillbrook.com/privacy-policy/"));
        return config;
    }
    void settle(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            scheduler->runDue();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    QString folder;
    TestHttpServer server;
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeFolderAccess> access = std::make_shared<FakeFolderAccess>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QSettings settings;
    AppModel model;
    HelpTopicNotifier notifier;
};

void save(const QPixmap& picture, const QString& folder, const QString& name, bool dark) {
    const QString file =
        QDir(folder).filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral(".png")));
    if (!picture.save(file)) std::cerr << "could not write " << file.toStdString() << '\n';
    std::cout << file.toStdString() << '\n';
}

struct Shot {
    QString name;
    std::function<void(Scene&)> setUp;
    const char* sheet = nullptr; // saved instead of the window when set
    bool online = false;
};

void render(const QString& folder, const Shot& shot, bool dark) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    const QString stateFolder = QDir(folder).filePath(QStringLiteral("state-") + shot.name);
    QDir(stateFolder).removeRecursively();
    QDir().mkpath(stateFolder);
    {
        Scene scene(stateFolder, shot.online);
        MainWindow window(scene.model, scene.notifier);
        installApplicationMenus(window, scene.model, scene.notifier);
        window.show();
        shot.setUp(scene);
        // The window sizes itself (animated after the first time) and its banner, colours and
        // scrolling animate too: let them all run to their end.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 10);
        QWidget* shown =
            shot.sheet ? window.findChild<QWidget*>(QString::fromLatin1(shot.sheet)) : &window;
        if (shown)
            save(shown->grab(), folder, shot.name, dark);
        else
            std::cerr << "no " << shot.sheet << " in " << shot.name.toStdString() << '\n';
    }
    QDir(stateFolder).removeRecursively();
}

// Two AVIs whose movies exist, added with Auto play on: a playlist whose first entry plays.
void playlist(Scene& scene) {
    const QDir dir(scene.folder);
    for (const char* name :
         {"benchy_0412.avi", "benchy_0412_fixed.mov", "vase_mode.avi", "vase_mode_fixed.mov"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
    }
    scene.access->accessible.insert(scene.folder);
    scene.model.setAutoConvert(false);
    scene.model.addFiles({QUrl::fromLocalFile(dir.filePath(QStringLiteral("benchy_0412.avi"))),
                          QUrl::fromLocalFile(dir.filePath(QStringLiteral("vase_mode.avi")))});
    // The earlier movies are read on a worker; then the queue's next look opens the first.
    scene.settle([&scene] {
        const QList<PlaybackQueueItem>& queue = scene.model.playbackQueue().playbackQueue();
        return !queue.isEmpty() && std::all_of(queue.begin(), queue.end(), [](const auto& entry) {
            return entry.state == PlaybackQueueState::ready;
        });
    });
    scene.scheduler->advance(std::chrono::milliseconds(200));
    scene.model.banners().dismissBanner();
}

// A stand-in for a print's last frame: a bed, a part on it and a nozzle above, saved as the JPEG
// a printer's camera would record.
FrameLocation printPicture(Scene& scene, const QString& name, const QColor& filament) {
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient bed(0, 0, 0, 480);
    bed.setColorAt(0, QColor(0x30, 0x33, 0x38));
    bed.setColorAt(1, QColor(0x12, 0x13, 0x16));
    painter.fillRect(picture.rect(), bed);
    painter.fillRect(QRect(0, 360, 640, 120), QColor(0x3b, 0x3f, 0x47));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(filament);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(220, 200, 200, 170), 18, 18);
    painter.setBrush(QColor(0xc8, 0xc8, 0xcc));
    painter.drawRect(QRect(300, 40, 40, 90));
    painter.end();
    const QString file = QDir(scene.folder).filePath(name + QStringLiteral(".jpg"));
    picture.save(file, "JPEG", 85);
    return {LocalFile(file), 0, QFileInfo(file).size()};
}

void busy(Scene& scene) {
    RepairItem done = row(QStringLiteral("benchy_0412.avi"), RepairState::completed(), 1);
    done.lastFrame = printPicture(scene, QStringLiteral("benchy"), QColor(0xf2, 0x8c, 0x28));
    done.outputURL = LocalFile(kPrints + QStringLiteral("benchy_0412_fixed.mov"));
    done.frameCount = 1800;
    done.duration = 60.0;
    RepairItem repairing =
        row(QStringLiteral("vase_mode_spiral.avi"), RepairState::repairing(), 0.426);
    repairing.lastFrame = printPicture(scene, QStringLiteral("vase"), QColor(0x2f, 0x9e, 0xd8));
    AppModelTestAccess::setItems(
        scene.model,
        {done, repairing, row(QStringLiteral("gearbox_housing.avi"), RepairState::queued())});
    AppModelTestAccess::setProcessing(scene.model, true);
    AppModelTestAccess::setSelectedItemID(scene.model, repairing.id);
}

void failed(Scene& scene) {
    AppModelTestAccess::setItems(
        scene.model,
        {row(QStringLiteral("calibration_cube.avi"), RepairState::alreadyConverted(), 1),
         row(QStringLiteral("first_layer_test_with_a_rather_long_name_from_the_printer.avi"),
             RepairState::failed(QStringLiteral("The AVI appears to be truncated before a "
                                                "complete frame could be recovered.")))});
    scene.model.banners().reportError(QStringLiteral("first_layer_test.avi"),
                                      QStringLiteral("The AVI does not contain Motion JPEG video."),
                                      true);
}

void update(Scene& scene) {
    scene.server.respond(QStringLiteral("/wp-content/uploads/quillbrook-updates/reelmend.json"),
                         {200,
                          R"({"version":"1.4.2","download_url":"https://quillbrook.com/reelmend/",)"
                          R"("message":"Faster repairs of very long timelapses."})",
                          "application/json", false});
    // The window's own check may have asked before the server knew the manifest: once it is
    // over, one more check finds the update for sure.
    const auto checked = [&scene] { return !scene.model.updates().isCheckingForUpdates(); };
    scene.settle(checked);
    scene.model.updates().checkIfDue();
    scene.settle(checked);
}

// Movies go to one chosen folder: the box under the list says where, with its two buttons.
void outputFolder(Scene& scene) {
    const QString chosen = kPrints + QStringLiteral("Repaired movies");
    scene.access->accessible.insert(chosen);
    scene.dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile(chosen)});
    scene.model.chooseOutputFolder();
    RepairItem done = row(QStringLiteral("benchy_0412.avi"), RepairState::completed(), 1);
    done.outputURL = LocalFile(chosen + QStringLiteral("/benchy_0412_fixed.mov"));
    done.lastFrame = printPicture(scene, QStringLiteral("benchy"), QColor(0xf2, 0x8c, 0x28));
    done.frameCount = 1800;
    done.duration = 60.0;
    AppModelTestAccess::setItems(
        scene.model, {done, row(QStringLiteral("gearbox_housing.avi"), RepairState::queued())});
}

const QString kWorkshop = QStringLiteral("01P00A391800123");
const QString kGarage = QStringLiteral("03W00X512200456");

// Two printers on the network: one printing, one idle.
void printers(Scene& scene) {
    Printers& printers = scene.model.printers();
    PrintersTestAccess::add(printers, {kWorkshop, QStringLiteral("127.0.0.1"),
                                       QStringLiteral("Workshop"), QStringLiteral("X1 Carbon")});
    PrintersTestAccess::add(printers, {kGarage, QStringLiteral("127.0.0.1"),
                                       QStringLiteral("Garage"), QStringLiteral("P1S")});
    PrintersTestAccess::setStatus(
        printers, kWorkshop,
        {PrinterStatus::Kind::printing, QStringLiteral("Gearbox_housing_PETG"), 42});
    PrintersTestAccess::setStatus(printers, kGarage, {PrinterStatus::Kind::idle});
}

QByteArray jpegBytes(Scene& scene, const QString& name, const QColor& filament) {
    QFile file(printPicture(scene, name, filament).fileURL.path());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The idle printer's card open on a few timelapses, the newest still recording; two of them
// have no picture (yet).
void printerCard(Scene& scene) {
    printers(scene);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* section = top->findChild<PrintersSection*>())
            if (PrinterCardView* card = section->card(kGarage))
                card->findChild<QToolButton*>(QStringLiteral("printerDisclosureButton"))->click();
    // Without an access code in this scene the card cannot be read: its listing comes from here.
    scene.model.banners().dismissBanner();
    const auto entry = [](const char* name, TimelapseState state, CardTime time, std::uint64_t size,
                          const char* job = "") {
        PrinterCardEntry made;
        made.cardName = QString::fromLatin1(name);
        made.state = state;
        made.modified = time;
        made.size = size;
        made.jobName = QString::fromLatin1(job);
        return made;
    };
    PrinterCardEntry fetched = entry("video_2026-12-15_18-02-11.avi", TimelapseState::fetched,
                                     {0, 12, 15, 18, 2}, 412'000'000, "Vase_mode_spiral");
    fetched.fetchedFile = kPrints + QStringLiteral("video_2026-12-15_18-02-11.avi");
    const QList<PrinterCardEntry> card = {
        entry("video_2026-12-17_10-00-00.avi", TimelapseState::recording, {0, 12, 17, 10, 41},
              96'000'000),
        entry("video_2026-12-16_21-14-09.avi", TimelapseState::fresh, {0, 12, 16, 23, 58},
              845'000'000, "Benchy_PLA"),
        fetched,
        entry("video_2026-11-30_08-40-52.avi", TimelapseState::fresh, {0, 11, 30, 12, 3},
              1'240'000'000),
        entry("video_2025-06-02_14-11-37.avi", TimelapseState::fetched, {2025, 6, 2, -1, -1},
              233'000'000),
    };
    Printers& printers = scene.model.printers();
    emit printers.cardListed(kGarage, card);
    PrintersTestAccess::setThumbnail(
        printers, kGarage, card[1].cardName,
        jpegBytes(scene, QStringLiteral("benchy"), QColor(0xf2, 0x8c, 0x28)));
    PrintersTestAccess::setThumbnail(
        printers, kGarage, card[2].cardName,
        jpegBytes(scene, QStringLiteral("vase"), QColor(0x2f, 0x9e, 0xd8)));
    PrintersTestAccess::setThumbnail(
        printers, kGarage, card[4].cardName,
        jpegBytes(scene, QStringLiteral("cube"), QColor(0x8a, 0xc9, 0x3e)));
    // The printer has no pictures of these: they keep their placeholders.
    for (const qsizetype index : {0, 3})
        PrintersTestAccess::setThumbnail(printers, kGarage, card[index].cardName, {});
    // The card is below the window's first screenful: scrolled to, as a person would.
    QTimer::singleShot(400, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* work = top->findChild<QScrollArea*>(QStringLiteral("workArea"));
            auto* section = top->findChild<PrintersSection*>();
            if (!work || !section) continue;
            const int y = section->mapTo(work->widget(), QPoint(0, 0)).y();
            work->verticalScrollBar()->setValue(y - 12);
        }
    });
}

// A timelapse on its way from the printer, in the video list under a repaired one.
void fetchingRow(Scene& scene) {
    printers(scene);
    RepairItem done = row(QStringLiteral("benchy_0412.avi"), RepairState::completed(), 1);
    done.lastFrame = printPicture(scene, QStringLiteral("benchy"), QColor(0xf2, 0x8c, 0x28));
    done.outputURL = LocalFile(kPrints + QStringLiteral("benchy_0412_fixed.mov"));
    done.frameCount = 1800;
    done.duration = 60.0;
    AppModelTestAccess::setItems(scene.model, {done});
    scene.model.setAutoPlay(false);
    Printers& printers = scene.model.printers();
    const QString cardName = QStringLiteral("video_2026-12-17_10-00-00.avi");
    emit printers.fetchPlanned(kWorkshop, {{cardName, kPrints + cardName}});
    emit printers.fetchProgress(kWorkshop, cardName, FetchPhase::download, 0.37);
    PrintersTestAccess::beginFetch(printers, kWorkshop);
}

// The Add Printer sheet as it opens, listening on a loopback port of its own where the printers
// announce themselves: the screenshots hear nothing from the real network.
AddPrinterDialog* openAddPrinter(Scene& scene, const std::vector<AnnouncedPrinter>& heard) {
    const std::uint16_t port = freeLoopbackUdpPort();
    qputenv("REELMEND_DISCOVERY_ADDRESS", "127.0.0.1:" + QByteArray::number(port));
    scene.model.showAddPrinter();
    AddPrinterDialog* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!sheet) sheet = top->findChild<AddPrinterDialog*>();
    if (!sheet) return nullptr;
    const auto* list = sheet->findChild<QListWidget*>(QStringLiteral("discoveredPrinters"));
    QElapsedTimer clock;
    clock.start();
    while (list->count() < static_cast<int>(heard.size()) && clock.elapsed() < 10000) {
        for (const AnnouncedPrinter& printer : heard) announce(port, printer);
        QElapsedTimer round;
        round.start();
        while (round.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return sheet;
}

// Two printers heard; the first picked and its access code typed.
void addPrinterHearing(Scene& scene) {
    AddPrinterDialog* sheet =
        openAddPrinter(scene, {{"01P00A391800123", "Workshop P1S", "C12", "192.168.1.40"},
                               {"03919D512200456", "Garage A1 mini", "N1", "192.168.1.41"}});
    if (!sheet) return;
    sheet->findChild<QListWidget*>(QStringLiteral("discoveredPrinters"))->setCurrentRow(0);
    sheet->findChild<QLineEdit*>(QStringLiteral("accessCode"))->setText(QStringLiteral("31415926"));
}

// The printer's key, to be trusted. Nothing answers on the port the sheet asks at: the key
// comes from here, as the printers part announces one it learned.
void addPrinterKey(Scene& scene) {
    const QString serial = QStringLiteral("01P00A391800123");
    AddPrinterDialog* sheet =
        openAddPrinter(scene, {{serial.toStdString(), "Workshop P1S", "C12", "127.0.0.1"}});
    if (!sheet) return;
    sheet->setPrinterPorts({freeLoopbackUdpPort(), 1});
    sheet->findChild<QListWidget*>(QStringLiteral("discoveredPrinters"))->setCurrentRow(0);
    sheet->findChild<QLineEdit*>(QStringLiteral("accessCode"))->setText(QStringLiteral("31415926"));
    sheet->findChild<QPushButton*>(QStringLiteral("addPrinterContinueButton"))->click();
    const QByteArray key =
        QCryptographicHash::hash("the workshop printer's key", QCryptographicHash::Sha256);
    emit scene.model.printers().identityLearned(
        QStringLiteral("127.0.0.1"), serial,
        QStringLiteral("SHA256:") +
            QString::fromLatin1(key.toBase64(QByteArray::OmitTrailingEquals)));
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryFile screenConfig;
    useDesktopSizedScreen(screenConfig);
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QApplication::setApplicationName(QStringLiteral("Reelmend"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillbrook Reelmend"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/reelmend.svg")));
    // reelmend_window_screenshots [--lang LANGUAGE] [--readme PNG] FOLDER
    QStringList arguments = application.arguments().mid(1);
    QString language = QStringLiteral("en");
    QString readmePicture;
    while (arguments.size() >= 3 && arguments[0].startsWith(QLatin1String("--"))) {
        if (arguments[0] == QLatin1String("--lang"))
            language = arguments[1];
        else if (arguments[0] == QLatin1String("--readme"))
            readmePicture = arguments[1];
        else
            break;
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        std::cerr << "usage: reelmend_window_screenshots [--lang LANGUAGE] [--readme PNG] FOLDER\n";
        return 2;
    }
    // The window in that language, its dates and numbers too.
    QLocale::setDefault(QLocale(language));
    installTranslations(application, QLocale(language));
    const QString folder = arguments.front();
    QDir().mkpath(folder);

    const std::vector<Shot> shots = {
        {QStringLiteral("empty"), [](Scene&) {}},
        {QStringLiteral("repairing"), busy},
        // "Share…" of the repaired row: the sheet on its first-use choices.
        {QStringLiteral("share-sheet"),
         [](Scene& scene) {
             busy(scene);
             scene.model.showShare(scene.model.items().front().id);
         },
         "shareDialog"},
        {QStringLiteral("failed-with-banner"), failed},
        {QStringLiteral("success-banner"),
         [](Scene& scene) {
             scene.model.banners().showBanner(
                 BannerKind::success,
                 QStringLiteral(
                     "Previously converted — using the existing MOV for benchy_0412.avi"),
                 30);
         }},
        {QStringLiteral("update-notice"), update, nullptr, true},
        {QStringLiteral("playlist-playing"), playlist},
        // Paused: the user played a video of their own while the playlist played.
        {QStringLiteral("playlist-paused"),
         [](Scene& scene) {
             playlist(scene);
             scene.model.playbackQueue().pausePlayback();
         }},
        // Cancelled with two videos left; the repaired one says what its repair skipped and
        // keeps the MP4 shared of it at hand.
        {QStringLiteral("cancelled"),
         [](Scene& scene) {
             busy(scene);
             QList<RepairItem> items = scene.model.items();
             items[0].skippedFrames = 3;
             items[0].sharedMovie = LocalFile(kPrints + QStringLiteral("benchy_0412_share.mp4"));
             items[1].state = RepairState::queued();
             items[1].progress = 0;
             AppModelTestAccess::setItems(scene.model, items);
             AppModelTestAccess::cancelledBatch(scene.model);
             AppModelTestAccess::setProcessing(scene.model, false);
         }},
        {QStringLiteral("playlist-collapsed"),
         [](Scene& scene) {
             playlist(scene);
             scene.model.togglePlaylistExpansion(
                 scene.model.playlists().savedPlaylists().front().id);
         }},
        {QStringLiteral("output-folder"), outputFolder},
        // A read-only card: its AVIs wait for a folder their movies can go to.
        {QStringLiteral("unwritable-folder"),
         [](Scene& scene) {
             const QDir card(QDir(scene.folder).filePath(QStringLiteral("SD card")));
             QDir().mkpath(card.path());
             for (const char* name : {"benchy_0412.avi", "vase_mode.avi"}) {
                 QFile file(card.filePath(QString::fromLatin1(name)));
                 file.open(QIODevice::WriteOnly);
             }
             scene.model.setAutoConvert(false);
             scene.model.addFiles({QUrl::fromLocalFile(card.path())});
         }},
        // Tabbed to "Start Repair": the ring the keyboard focus draws around the accent button.
        {QStringLiteral("keyboard-focus"),
         [](Scene& scene) {
             AppModelTestAccess::setItems(
                 scene.model, {row(QStringLiteral("gearbox_housing.avi"), RepairState::queued())});
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (auto* start = top->findChild<QWidget*>(QStringLiteral("startButton"))) {
                     top->activateWindow();
                     start->setFocus(Qt::TabFocusReason);
                 }
         }},
        // Offline, so that the sheet shows the state before any check.
        {QStringLiteral("about"), [](Scene& scene) { scene.model.setShowingAbout(true); },
         "aboutDialog"},
        {QStringLiteral("about-after-check"),
         [](Scene& scene) {
             update(scene);
             scene.model.setShowingAbout(true);
         },
         "aboutDialog", true},
        {QStringLiteral("printers"), printers},
        {QStringLiteral("printer-card"), printerCard},
        {QStringLiteral("printer-fetching"), fetchingRow},
        {QStringLiteral("printer-options"),
         [](Scene& scene) {
             printers(scene);
             scene.model.showPrinterOptions();
         },
         "printerOptionsSheet"},
        // The topic ends with the link to VLC's download page.
        {QStringLiteral("help-vlc"),
         [](Scene& scene) { scene.model.showHelpTopic(HelpTopic::vlc); }, "helpDialog"},
        {QStringLiteral("add-printer"), addPrinterHearing, "addPrinterSheet"},
        {QStringLiteral("add-printer-key"), addPrinterKey, "addPrinterSheet"},
    };
    if (!readmePicture.isEmpty()) {
        // The README's picture: the window at work, small enough for the page.
        const auto repairing = std::find_if(shots.begin(), shots.end(), [](const Shot& shot) {
            return shot.name == QLatin1String("repairing");
        });
        render(folder, *repairing, false);
        const QImage full(QDir(folder).filePath(QStringLiteral("repairing.png")));
        return full.scaledToWidth(480, Qt::SmoothTransformation).save(readmePicture) ? 0 : 1;
    }
    for (const bool dark : {false, true})
        for (const Shot& shot : shots) render(folder, shot, dark);
    return 0;
}
