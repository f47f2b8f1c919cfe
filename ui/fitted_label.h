// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

namespace reelmend {

// Text that wraps onto at most a given number of lines and is shortened with an ellipsis when it
// needs more: at the end (Qt::ElideRight), or in the middle to keep both ends of a value such as a
// path or a file name (Qt::ElideMiddle). text() stays the full text.
class FittedLabel : public QWidget {
    Q_OBJECT

public:
    explicit FittedLabel(Qt::TextElideMode elideMode, int maximumLines = 1,
                         QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // The lines drawn at the given width, shortened when they had to be.
    QStringList linesFor(int width) const;
    QStringList displayedLines() const { return linesFor(contentsRect().width()); }
    // What is drawn at the current width, as one string.
    QString displayedText() const { return displayedLines().join(QString()); }

    bool hasHeightForWidth() const override { return maximumLines_ > 1; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int heightOfLines(qsizetype count) const;

    Qt::TextElideMode elideMode_;
    int maximumLines_;
    QString text_;
};

} // namespace reelmend
