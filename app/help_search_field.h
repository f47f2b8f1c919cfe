// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace reelmend {

class HelpTopicNotifier;

// The Help menu's search box: typed words list the matching help topics by title, and picking
// one opens Help on it; words that match no topic are said to match none.
class HelpSearchField : public QWidget {
    Q_OBJECT

public:
    explicit HelpSearchField(HelpTopicNotifier& notifier, QWidget* parent = nullptr);

signals:
    void topicPicked();

private:
    void refresh(const QString& query);

    HelpTopicNotifier& notifier_;
    QLineEdit* query_;
    QListWidget* results_;
    QLabel* noMatch_; // says that the search found nothing
};

} // namespace reelmend
