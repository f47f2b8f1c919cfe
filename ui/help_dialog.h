// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_topic.h"

#include <QDialog>
#include <QMap>
#include <QUrl>
#include <optional>

class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QScrollArea;
class QStringListModel;
class QTimer;

namespace reelmend {

// The built-in help: every topic on one scrolling page, with a search field. Opened for a
// topic, it scrolls that topic's section to the top shortly after it appears.
class HelpDialog : public QDialog {
    Q_OBJECT

public:
    HelpDialog(std::optional<HelpTopic> initialTopic, const QUrl& vlcURL,
               QWidget* parent = nullptr);

    // Points an open dialog at another topic (or the top of the page), as reopening would.
    void showTopic(std::optional<HelpTopic> topic);

    QWidget* section(HelpTopic topic) const { return sections_.value(topic); }

signals:
    // A web link was clicked; the window opens it through the model.
    void webPageRequested(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makePage(const QUrl& vlcURL);
    QWidget* makeSection(HelpTopic topic, const QUrl& vlcURL, QWidget* parent);
    void scrollTo(HelpTopic topic);
    void searchChanged(const QString& text);
    void showFirstResult();

    QScrollArea* page_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* noMatch_ = nullptr; // says that the search found nothing
    QStringListModel* results_ = nullptr;
    QTimer* pendingScroll_ = nullptr;
    QPropertyAnimation* scrolling_ = nullptr;
    std::optional<HelpTopic> target_;
    QMap<HelpTopic, QWidget*> sections_;
};

} // namespace reelmend
