// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace reelmend {

// Chains the keyboard focus through root's controls the way the eye reads them: top to bottom,
// left to right within each part. Widgets made later, such as new rows, otherwise come last.
void orderTabsTopToBottom(QWidget* root);

} // namespace reelmend
