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
// How a sheet's label looks besides its font: sheetLabel(text, font, parent, {.wrap = true}).
struct SheetLabelStyle {
    bool secondary = false; // in the secondary colour
    bool wrap = false;      // wrapping at the sheet's width
};
// A label in the given font and style.
QLabel* sheetLabel(const QString& text, const QFont& font, QWidget* parent,
                   SheetLabelStyle style = {});
// A text link for the address; the caller opens it on linkActivated (its "url" property).
QLabel* webLink(const QString& text, const QUrl& url, QWidget* parent);

} // namespace reelmend
