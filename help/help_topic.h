// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace reelmend {

// The built-in help's sections. The order is the order of search results and of the Help view,
// and the raw values (the case names) travel in notifications, so neither may change.
enum class HelpTopic {
    howToUse,
    savedFiles,
    sameAVI,
    playlists,
    highlighting,
    incompatible,
    automaticOptions,
    compatibleFiles,
    vlc,
    updates,
    repair,
    limitations,
    share,
    fetching,
};

inline constexpr std::size_t kHelpTopicCount = 14;
// The count follows the enumeration: a topic added above without counting it fails here.
static_assert(static_cast<std::size_t>(HelpTopic::fetching) + 1 == kHelpTopicCount);

// Every topic, in table order.
const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics();

QString rawValue(HelpTopic topic);
// Exact, case-sensitive match of a raw value; anything else is no topic.
std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw);

// The texts below are in the language the application speaks.
QString title(HelpTopic topic);
// Words the search matches besides the title, and the English ones too; not shown to the user.
QString keywords(HelpTopic topic);
// The name of the topic's icon among the application's icons.
QString iconName(HelpTopic topic);
// The topic's text; empty for automaticOptions, which is the list below.
QString body(HelpTopic topic);

// One option of the automaticOptions topic: its name, shown in bold, and what it does.
struct HelpOption {
    QString name;
    QString description;
};
QList<HelpOption> automaticOptions();

inline size_t qHash(HelpTopic topic, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(topic), seed);
}

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::HelpTopic)
