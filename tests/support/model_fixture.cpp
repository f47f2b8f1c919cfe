// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"

#include "tests/support/riff_builder.h"

#include <QCoreApplication>
#include <thread>

namespace reelmend::test {

// Sets up a settings store in the temporary folder and leaves the model to be made at the first
// call of model(), so a test can prepare the config and the fakes before then. Dropping the model
// and calling model() again gives a fresh one on the same services. settle and pump drive the
// virtual scheduler and the Qt event loop together, in real time.
ModelFixture::ModelFixture()
    : settings(std::make_unique<QSettings>(QString::fromStdString((dir / "settings.ini").string()),
                                           QSettings::IniFormat)) {}

ModelFixture::~ModelFixture() {
    model_.reset();
}

AppModel& ModelFixture::model() {
    if (!model_)
        model_ =
            std::make_unique<AppModel>(*settings, Services{scheduler, folderAccess, dialogs,
                                                           desktop, mediaInfo, config, secrets});
    return *model_;
}

void ModelFixture::quit() {
    model_.reset();
}

AppModel& ModelFixture::relaunch() {
    // The old model goes first, so that what it stores on the way out reaches the settings before
    // they are synced and reopened.
    model_.reset();
    settings->sync();
    settings = std::make_unique<QSettings>(QString::fromStdString((dir / "settings.ini").string()),
                                           QSettings::IniFormat);
    return model();
}

bool ModelFixture::settle(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before anything runs, so one that already holds returns true with no
    // event handled.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // This adds no virtual time: a timer with a real delay fires only if the test advances the
        // scheduler itself.
        scheduler->runDue();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ModelFixture::pump(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        scheduler->runDue();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalFile ModelFixture::writeAVI(const std::string& name, int frameCount) {
    AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 1, .frames = {}};
    // The index seeds the filler so that frames differ; the pattern repeats after 240 frames, so
    // frame 240 equals frame 0.
    for (int i = 0; i < frameCount; ++i)
        spec.frames.push_back(tinyJPEG(200, 64, 48, static_cast<std::uint8_t>(i)));
    const auto path = dir / name;
    // The name may contain subfolders.
    std::filesystem::create_directories(path.parent_path());
    writeFile(path, makeAVI(spec));
    return LocalFile(path);
}

RepairItem itemFor(const QString& path, RepairState state, double progress) {
    RepairItem item;
    item.inputURL = LocalFile(path);
    item.state = std::move(state);
    item.progress = progress;
    return item;
}

} // namespace reelmend::test
