// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet_parts.h"

#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QUrl>

namespace reelmend {

// Builds dividers, labels and links for sheets; each widget belongs to the parent passed in, which
// deletes it.
QFrame* sheetDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QLabel* sheetLabel(const QString& text, const QFont& font, QWidget* parent, SheetLabelStyle style) {
    auto* label = new QLabel(text, parent);
    // Characters such as < or & in a file name are shown as they are, not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(style.wrap);
    if (style.secondary) {
        theme::setTextColour(label, theme::secondary(label->palette()));
    }
    return label;
}

QLabel* webLink(const QString& text, const QUrl& url, QWidget* parent) {
    // Both values go into one arg() call, so a %20 in the encoded address is not taken for a
    // placeholder. Escaping keeps quotes and & from breaking the markup.
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()),
                   parent);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // A click then emits linkActivated and opens nothing by itself.
    link->setOpenExternalLinks(false);
    link->setProperty("url", url);
    return link;
}

} // namespace reelmend
