// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

namespace reelmend {

// Wrapped text of at most a given number of lines: it grows to show them all and shortens
// the last one with an ellipsis when the text needs more. text() stays the full text.
class LineLimitedLabel : public QWidget {
    Q_OBJECT

public:
    explicit LineLimitedLabel(int maximumLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The lines drawn at the given width, the last one shortened when it had to be.
    QStringList linesFor(int width) const;
    QStringList displayedLines() const { return linesFor(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximumLines_;
    QString text_;
};

} // namespace reelmend
