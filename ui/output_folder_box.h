// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;

// Text that keeps both ends of a long value, such as a folder path, and gives up its middle
// when the width does not hold it on maxLines lines.
class MiddleElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit MiddleElidedLabel(int maxLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The lines as drawn at the current width; joined, they give the shown text.
    QStringList displayedLines() const { return linesFor(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStringList linesFor(int width) const;

    QString text_;
    int maxLines_;
};

// Where repaired movies go, and the options for what happens to them once written.
class OutputFolderBox : public RoundedPanel {
    Q_OBJECT

public:
    explicit OutputFolderBox(AppModel& model, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void applyColours();

    AppModel& model_;
    QLabel* icon_;
    MiddleElidedLabel* description_;
    QPushButton* useOriginalFolders_;
    QPushButton* chooseFolder_;
    QCheckBox* revealWhenFinished_;
    QCheckBox* autoPlay_;
};

} // namespace reelmend
