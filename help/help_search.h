// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/help_topic.h"

#include <QList>
#include <QObject>
#include <QString>

namespace reelmend {

// Name under which a picked topic is announced; the payload is the topic's raw value.
inline constexpr char kShowHelpTopicNotification[] = "com.quillbrook.reelmend.showHelpTopic";

// One found topic. Only ever made from a topic, so a result always names one.
struct HelpSearchResult {
    explicit HelpSearchResult(HelpTopic found)
        : topic(found) {}

    HelpTopic topic;

    friend bool operator==(const HelpSearchResult&, const HelpSearchResult&) = default;
};

// Topics whose title and keywords hold every word of the query as a substring, in table order,
// at most resultLimit of them. Reads only constant data, so any thread may call it.
QList<HelpSearchResult> searchHelpTopics(const QString& query, int resultLimit);

QString title(const HelpSearchResult& result);

// What a search that found nothing says, naming the words searched for.
QString noHelpTopicsMatch(const QString& query);

// Turns a picked result into a signal. The emission is always queued, so whoever picks a
// result returns before the Help view opens, and receivers run on the notifier's thread.
class HelpTopicNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Safe from any thread.
    void performAction(const HelpSearchResult& result);

signals:
    void showHelpTopicRequested(const QString& rawValue);
};

} // namespace reelmend
