// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/app_model.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/fake_folder_access.h"
#include "tests/support/fake_secrets.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace reelmend {

// Reaches the model's list directly, as the intake and the repair run would, so that tests of
// the list's queries need no intake.
class AppModelTestAccess {
public:
    static void setItems(AppModel& model, QList<RepairItem> items) {
        model.videos().replaceAll(std::move(items));
    }
    static void setProcessing(AppModel& model, bool processing) {
        model.repairRun().setProcessing(processing);
    }
    static void setSelectedItemID(AppModel& model, QUuid id) { model.setSelectedItemID(id); }
    // As after a batch the user cancelled: its banner shown, Auto convert held back.
    static void cancelledBatch(AppModel& model) {
        model.automaticStartHeld_ = true;
        model.announceCancelledBatch();
    }
};

namespace test {

// A model on a real QSettings in a temporary INI file, with fake services.
class ModelFixture : public ::testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;

    AppModel& model();

    // Runs the engine's queued calls and zero-delay timers until done() holds; false after 30
    // seconds of real time.
    bool settle(const std::function<bool()>& done);
    // Lets queued calls, network replies and zero-delay timers run for a short real time, for
    // checking that something does not happen.
    void pump(std::chrono::milliseconds duration = std::chrono::milliseconds(300));
    // Writes a small Motion JPEG AVI of frameCount frames at one frame per second.
    LocalFile writeAVI(const std::string& name, int frameCount = 2);
    // Drops the model and makes a new one from the same store, as a relaunch does.
    AppModel& relaunch();
    // Drops the model, which stores what it still holds, as quitting does.
    void quit();

    TempDir dir;
    std::unique_ptr<QSettings> settings;
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::shared_ptr<FakeFolderAccess> folderAccess = std::make_shared<FakeFolderAccess>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
    std::shared_ptr<FakeMediaInfo> mediaInfo = std::make_shared<FakeMediaInfo>();
    AppConfig config; // no web service unless a test sets one
    std::shared_ptr<FakeSecrets> secrets = std::make_shared<FakeSecrets>();

private:
    std::unique_ptr<AppModel> model_;
};

RepairItem itemFor(const QString& path, RepairState state = RepairState::queued(),
                   double progress = 0);

} // namespace test
} // namespace reelmend
