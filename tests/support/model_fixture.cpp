#include "tests/support/model_fixture.h"

namespace reelmend::test {

ModelFixture::ModelFixture()
    : settings(std::make_unique<QSettings>(QString::fromStdString((dir / "settings.ini").string()),
                                           QSettings::IniFormat)) {}

ModelFixture::~ModelFixture() {
    model_.reset();
}

AppModel& ModelFixture::model() {
    if (!model_)
        model_ = std::make_unique<AppModel>(*settings, Services{scheduler, folderAccess, dialogs, desktop, mediaInfo});
    return *model_;
}

AppModel& ModelFixture::relaunch() {
    model_.reset();
    settings->sync();
    settings = std::make_unique<QSettings>(QString::fromStdString((dir / "settings.ini").string()),
                                           QSettings::IniFormat);
    return model();
}

RepairItem itemFor(const QString& path, RepairState state, double progress) {
    RepairItem item;
    item.inputURL = QUrl::fromLocalFile(path);
    item.state = std::move(state);
    item.progress = progress;
    return item;
}

} // namespace reelmend::test
