// Renders the main window offscreen in a few typical states, in a light and a dark palette, to
// PNG files in the folder given, so anyone can look at the window without a display.
#include "help/help_search.h"
#include "tests/support/model_fixture.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <iostream>

using namespace reelmend;
using namespace reelmend::test;

namespace {

QPalette darkPalette() {
    QPalette dark;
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

QPalette lightPalette() {
    QPalette light = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    light.setColor(QPalette::Highlight, QColor(0x1a, 0x6f, 0xe8));
    light.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x86));
    return light;
}

RepairItem row(const QString& name, RepairState state, double progress = 0) {
    RepairItem item;
    item.inputURL = QUrl::fromLocalFile(QStringLiteral("/home/maker/Timelapses/") + name);
    item.state = std::move(state);
    item.progress = progress;
    return item;
}

// One model on a throwaway settings file, with fakes for everything outside the process.
struct Scene {
    explicit Scene(const QString& folder)
        : settings(QDir(folder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        , model(settings,
                Services{std::make_shared<ManualScheduler>(), std::make_shared<FakeFolderAccess>(),
                         std::make_shared<ScriptedDialogs>(), std::make_shared<FakeDesktop>(),
                         std::make_shared<FakeMediaInfo>(), AppConfig{}}) {}
    QSettings settings;
    AppModel model;
    HelpTopicNotifier notifier;
};

void render(const QString& folder, const QString& name, bool dark,
            const std::function<void(AppModel&)>& setUp) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    QDir(folder).mkpath(QStringLiteral("state"));
    Scene scene(QDir(folder).filePath(QStringLiteral("state")));
    setUp(scene.model);
    MainWindow window(scene.model, scene.notifier);
    window.resize(680, 760);
    window.show();
    QApplication::processEvents();
    window.resize(680, 760);
    QApplication::processEvents();
    const QString file =
        QDir(folder).filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral(".png")));
    window.grab().save(file);
    std::cout << file.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    if (argc != 2) {
        std::cerr << "usage: reelmend_window_screenshots FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    const auto busy = [](AppModel& model) {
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
        AppModelTestAccess::setSelectedItemID(model, repairing.id);
    };
    const auto failed = [](AppModel& model) {
        AppModelTestAccess::setItems(
            model,
            {row(QStringLiteral("calibration_cube.avi"), RepairState::alreadyConverted(), 1),
             row(QStringLiteral("first_layer_test_with_a_rather_long_name_from_the_printer.avi"),
                 RepairState::failed(
                     QStringLiteral("The AVI appears to be truncated before a complete frame "
                                    "could be recovered.")))});
        model.reportError(QStringLiteral("first_layer_test.avi"),
                          QStringLiteral("The AVI does not contain Motion JPEG video."), true);
    };
    for (const bool dark : {false, true}) {
        render(folder, QStringLiteral("empty"), dark, [](AppModel&) {});
        render(folder, QStringLiteral("repairing"), dark, busy);
        render(folder, QStringLiteral("failed-with-banner"), dark, failed);
    }
    return 0;
}
