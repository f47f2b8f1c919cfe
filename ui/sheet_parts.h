// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QUrl;
class QLabel;
class QWidget;

namespace reelmend {

// Small pieces the About and Help sheets share.
QFrame* sheetDivider(QWidget* parent);
// A label in the given font, optionally in the secondary colour, wrapping when asked.
QLabel* sheetLabel(const QString& text, const QFont& font, QWidget* parent, bool secondary = false,
                   bool wrap = false);
// A text link for the address; the caller opens it on linkActivated (its "url" property).
QLabel* webLink(const QString& text, const QUrl& url, QWidget* parent);

} // namespace reelmend
