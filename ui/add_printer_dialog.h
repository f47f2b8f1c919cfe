// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace reelmend {

class AppModel;

// The Add Printer sheet: the printers heard on the network or a typed address, the access
// code, the printer's key to trust, then the printer added.
class AddPrinterDialog : public QDialog {
    Q_OBJECT

public:
    AddPrinterDialog(AppModel& model, QWidget* parent = nullptr);

private:
    AppModel& model_;
};

} // namespace reelmend
