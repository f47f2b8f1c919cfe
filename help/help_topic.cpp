#include "help/help_topic.h"

namespace reelmend {

namespace {

struct TopicTexts {
    const char* raw;
    const char* title;
    const char* keywords;
};

// Indexed by the enumeration's value.
constexpr std::array<TopicTexts, kHelpTopicCount> kTexts{{
    {"howToUse", "How to use the app",
     "how to use choose avi files drag drop start repair auto convert"},
    {"savedFiles", "Where repaired files are saved",
     "save repaired mov output folder beside original avi choose another folder"},
    {"sameAVI", "Dropping the same AVI again",
     "same avi previously converted existing fixed mov duplicate replay"},
    {"playlists", "Using playlists",
     "playlist multiple videos auto play autoplay closing vlc player stop next video single click "
     "expand collapse clear playlists"},
    {"highlighting", "Selection and playlist highlighting",
     "selection highlight green current playing playlist row"},
    {"incompatible", "Incompatible-video messages",
     "incompatible error red message banner 30 seconds failed file"},
    {"automaticOptions", "Automatic options",
     "automatic options auto convert autoplay auto play reveal when finished finder"},
    {"compatibleFiles", "Files this app is designed to fix",
     "compatible bambu lab motion jpeg mjpeg avi broken index unindexed video"},
    {"vlc", "VLC media player", "vlc videolan media player download mac video player"},
    {"updates", "Keeping Reelmend up to date",
     "updates check update daily automatic background silent latest version new version check "
     "for updates"},
    {"repair", "What the repair does",
     "repair lossless jpeg frames quicktime mov no recompression quality"},
    {"limitations", "Important limitations",
     "limitations missing frames codecs incompatible cannot repair every avi"},
}};

const TopicTexts& textsOf(HelpTopic topic) {
    return kTexts[static_cast<std::size_t>(topic)];
}

} // namespace

const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics() {
    static constexpr std::array<HelpTopic, kHelpTopicCount> topics{
        HelpTopic::howToUse,         HelpTopic::savedFiles,      HelpTopic::sameAVI,
        HelpTopic::playlists,        HelpTopic::highlighting,    HelpTopic::incompatible,
        HelpTopic::automaticOptions, HelpTopic::compatibleFiles, HelpTopic::vlc,
        HelpTopic::updates,          HelpTopic::repair,          HelpTopic::limitations,
    };
    return topics;
}

QString rawValue(HelpTopic topic) {
    return QString::fromLatin1(textsOf(topic).raw);
}

std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw) {
    for (const auto topic : allHelpTopics())
        if (raw == QLatin1String(textsOf(topic).raw)) return topic;
    return std::nullopt;
}

QString title(HelpTopic topic) {
    return QString::fromUtf8(textsOf(topic).title);
}

QString keywords(HelpTopic topic) {
    return QString::fromUtf8(textsOf(topic).keywords);
}

} // namespace reelmend
