#pragma once

#include "ui/rounded_panel.h"

class QLabel;
class QToolButton;

namespace reelmend {

class AppModel;

// The strip under the header that shows the model's banner: green for a success, red for an
// error, with a close mark. Hidden while there is no banner.
class BannerView : public QWidget {
    Q_OBJECT

public:
    explicit BannerView(AppModel& model, QWidget* parent = nullptr);

private:
    void refresh();

    AppModel& model_;
    RoundedPanel* panel_;
    QLabel* icon_;
    QLabel* text_;
    QToolButton* close_;
};

} // namespace reelmend
