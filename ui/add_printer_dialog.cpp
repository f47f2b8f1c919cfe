// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/add_printer_dialog.h"

#include "model/app_model.h"

namespace reelmend {

AddPrinterDialog::AddPrinterDialog(AppModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    setObjectName(QStringLiteral("addPrinterSheet"));
    setWindowTitle(tr("Add Printer"));
}

} // namespace reelmend
