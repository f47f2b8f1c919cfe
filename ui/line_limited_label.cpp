// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/line_limited_label.h"

#include <QPainter>
#include <QTextLayout>

namespace reelmend {

// Draws text broken into a limited number of lines, with the height depending on the width.
// linesFor() does the breaking, and both heightForWidth() and paintEvent() rely on it, so the
// space asked for matches what is drawn at that width. Nothing is cached: lines are worked out
// again on each call from the text, the font and the width. The size policy must announce
// height-for-width, or layouts would go by the size hint alone.
LineLimitedLabel::LineLimitedLabel(int maximumLines, QWidget* parent)
    : QWidget(parent)
    , maximumLines_(maximumLines) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineLimitedLabel::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    updateGeometry();
    update();
}

QStringList LineLimitedLabel::linesFor(int width) const {
    QStringList lines;
    if (text_.isEmpty()) return lines;
    // Without a usable width the text is laid out as if there were ample room, so in practice only
    // its own line breaks split it.
    if (width <= 0) width = QWIDGETSIZE_MAX;
    // QTextLayout breaks lines only at the Unicode line separator.
    QString text = text_;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last permitted line takes all the remaining text, not just what fits, so
        // elidedText() can tell whether to shorten it. With a maximum of 2 this happens once one
        // line is stored.
        if (lines.size() + 1 == maximumLines_) {
            QString rest = text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines.append(fontMetrics().elidedText(rest, Qt::ElideRight, width));
            break;
        }
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.append(part.trimmed());
    }
    layout.endLayout();
    return lines;
}

int LineLimitedLabel::heightForWidth(int width) const {
    // Empty text gives no lines but still takes the height of one.
    const qsizetype count = std::max<qsizetype>(1, linesFor(width).size());
    return static_cast<int>(count) * fontMetrics().lineSpacing();
}

QSize LineLimitedLabel::sizeHint() const {
    // As wide as the longest paragraph would like, within reason.
    int wanted = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n')))
        wanted = std::max(wanted, fontMetrics().horizontalAdvance(paragraph));
    // A paragraph 700 pixels wide is capped at 480, and the height is then that of the text
    // wrapped at 480.
    wanted = std::min(wanted + 1, 480);
    return {wanted, heightForWidth(wanted)};
}

QSize LineLimitedLabel::minimumSizeHint() const {
    return {0, fontMetrics().lineSpacing()};
}

void LineLimitedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int step = fontMetrics().lineSpacing();
    int top = 0;
    for (const QString& line : displayedLines()) {
        painter.drawText(QRect(0, top, width(), step), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += step;
    }
}

} // namespace reelmend
