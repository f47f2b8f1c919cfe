// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fitted_label.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <algorithm>

namespace reelmend {
namespace {

// Widest a label asks to be: longer texts wrap or shorten instead of widening the window.
constexpr int kWidestHint = 480;

struct WrappedLine {
    qsizetype start;
    QString text;
};

// text's lines at the given width, broken at words where it can and at its own line breaks.
std::vector<WrappedLine> wrapped(const QString& text, const QFont& font, int width) {
    // QTextLayout breaks lines only at the Unicode line separator.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<WrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = laidOut.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.push_back({line.textStart(), part});
    }
    layout.endLayout();
    return lines;
}

QStringList textsOf(const std::vector<WrappedLine>& lines, std::size_t count) {
    QStringList texts;
    for (std::size_t i = 0; i < std::min(count, lines.size()); ++i) texts.append(lines[i].text);
    return texts;
}

} // namespace

FittedLabel::FittedLabel(Qt::TextElideMode elideMode, int maximumLines, QWidget* parent)
    : QWidget(parent)
    , elideMode_(elideMode)
    , maximumLines_(std::max(maximumLines, 1)) {
    QSizePolicy policy(QSizePolicy::Preferred,
                       maximumLines_ > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(maximumLines_ > 1);
    setSizePolicy(policy);
}

void FittedLabel::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    updateGeometry();
    update();
}

QStringList FittedLabel::linesFor(int width) const {
    if (text_.isEmpty()) return {};
    if (width <= 0) width = QWIDGETSIZE_MAX;
    const std::vector<WrappedLine> lines = wrapped(text_, font(), width);
    const auto limit = static_cast<std::size_t>(maximumLines_);
    if (lines.size() <= limit) return textsOf(lines, limit);

    QString flat = text_;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics(font());
    if (elideMode_ != Qt::ElideMiddle) {
        // Whole lines up to the last one, which takes the rest and ends in an ellipsis.
        QStringList kept = textsOf(lines, limit - 1);
        kept.append(metrics.elidedText(flat.mid(lines[limit - 1].start), elideMode_, width));
        return kept;
    }
    // Each line break wastes part of a line, so the budget shrinks until the result fits.
    const int step = std::max(metrics.averageCharWidth(), 1);
    for (int budget = width * maximumLines_; budget > width; budget -= step) {
        const auto fitted =
            wrapped(metrics.elidedText(flat, Qt::ElideMiddle, budget), font(), width);
        if (fitted.size() <= limit) return textsOf(fitted, limit);
    }
    return {metrics.elidedText(flat, Qt::ElideMiddle, width)};
}

int FittedLabel::heightOfLines(qsizetype count) const {
    const QFontMetrics metrics(font());
    return metrics.height() +
           static_cast<int>(std::max<qsizetype>(count, 1) - 1) * metrics.lineSpacing();
}

int FittedLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    return heightOfLines(linesFor(inner).size()) + margins.top() + margins.bottom();
}

QSize FittedLabel::sizeHint() const {
    // As wide as the longest paragraph would like, within reason.
    int wanted = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n')))
        wanted = std::max(wanted, fontMetrics().horizontalAdvance(paragraph));
    const QMargins margins = contentsMargins();
    wanted = std::min(wanted + 1, kWidestHint) + margins.left() + margins.right();
    // Once laid out, the height at the current width: a centred layout asks for the hint, not
    // for the height for a width.
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : wanted;
    return {wanted, heightForWidth(width)};
}

QSize FittedLabel::minimumSizeHint() const {
    // Any width will do: the text is shortened instead.
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), heightOfLines(1) + margins.top() + margins.bottom()};
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const QStringList lines = linesFor(area.width());
    // The lines sit in the middle of whatever height the layout gave.
    int baseline = area.top() + std::max(0, (area.height() - heightOfLines(lines.size())) / 2) +
                   metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPoint(area.left(), baseline), line);
        baseline += metrics.lineSpacing();
    }
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    if (hasHeightForWidth() &&
        heightForWidth(event->size().width()) != heightForWidth(event->oldSize().width()))
        updateGeometry();
    QWidget::resizeEvent(event);
}

void FittedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace reelmend
