// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace reelmend {

// The application's own icon, the one the desktop entry installs, in a size × size label named
// after the application for screen readers. The window's header, About and Help all show it.
QLabel* appIconLabel(int size, QWidget* parent);

// The notice that ends the About and Help sheets: whose trademark Bambu Lab is.
QString trademarkNotice();

} // namespace reelmend
