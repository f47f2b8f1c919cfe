// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace reelmend {

// Open panels as Qt file dialogs, modal to the main window.
class FileDialogs final : public Dialogs {
public:
    explicit FileDialogs(QWidget* parent = nullptr)
        : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<QList<QUrl>> runOpenPanel(const OpenPanelOptions& options) override;

private:
    QWidget* parent_;
};

} // namespace reelmend
