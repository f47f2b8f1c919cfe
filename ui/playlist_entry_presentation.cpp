// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlist_entry_presentation.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace reelmend {

// Turns stored playlist data into the texts, icon names and colour roles that the views draw,
// without touching widgets or keeping state. The three functions are independent of each other,
// and their results depend on the arguments, the installed translations and, for dates, the local
// time zone. Their translated texts share one context, "PlaylistEntry", which translation files
// must match.
PlaylistEntryPresentation presentPlaylistEntry(const SavedPlaylistItem& item,
                                               const QLocale& locale) {
    PlaylistEntryPresentation entry;
    // There is no default case, so a compiler can warn when a new state is left out here.
    switch (item.state) {
    case PlaybackQueueState::waiting:
        entry.iconName = QStringLiteral("clock");
        entry.statusText = QCoreApplication::translate("PlaylistEntry", "Waiting for conversion");
        entry.stateColour = StateColour::secondary;
        break;
    case PlaybackQueueState::ready:
        entry.iconName = QStringLiteral("play.circle");
        entry.statusText = QCoreApplication::translate("PlaylistEntry", "Ready to play");
        entry.stateColour = StateColour::accent;
        break;
    case PlaybackQueueState::playing:
        entry.iconName = QStringLiteral("speaker.wave.2.fill");
        entry.statusText = QCoreApplication::translate("PlaylistEntry", "Playing");
        entry.stateColour = StateColour::green;
        // Also rules out the play offer further down.
        entry.highlighted = true;
        break;
    case PlaybackQueueState::played:
        entry.iconName = QStringLiteral("checkmark.circle.fill");
        entry.statusText = QCoreApplication::translate("PlaylistEntry", "Played");
        entry.stateColour = StateColour::green;
        break;
    case PlaybackQueueState::failed:
        entry.iconName = QStringLiteral("exclamationmark.circle.fill");
        entry.statusText = QCoreApplication::translate("PlaylistEntry", "Unavailable");
        entry.stateColour = StateColour::red;
        break;
    }
    // Without a known duration the text keeps its initial value. 12.5 becomes "• 12.50 sec", with
    // the locale's own decimal sign.
    if (item.duration)
        //: %1 is the running time in seconds, with two decimals.
        entry.durationText = QCoreApplication::translate("PlaylistEntry", "• %1 sec")
                                 .arg(locale.toString(*item.duration, 'f', 2));
    // The path decides, not the state: a played or failed entry with an output file can still be
    // offered.
    entry.offersPlay = !entry.highlighted && item.outputPath.has_value();
    return entry;
}

QString playlistTitle(const SavedPlaylist& playlist) {
    const auto videos = static_cast<int>(playlist.items.size());
    // The count selects the plural form in the translation.
    return QCoreApplication::translate("PlaylistEntry", "Playlist • %n video(s)", nullptr, videos);
}

QString playlistDateText(const QDateTime& createdAt, const QLocale& locale) {
    // Day before month or after it, as the locale's short date has them.
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = date.indexOf(QLatin1Char('d'));
    const qsizetype month = date.indexOf(QLatin1Char('M'));
    // "dd/MM/yyyy" has the day at 0 and the month at 3, so the day leads; "M/d/yy" has them at 2
    // and 0, so the month does. If either letter is missing, the month leads.
    const bool dayFirst = day >= 0 && month >= 0 && day < month;
    // The locale's short time, which carries its AM/PM marker when it uses one, minus seconds.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // Drops the separator along with the seconds: "HH:mm:ss" becomes "HH:mm", and a format without
    // seconds is unchanged.
    time.remove(QRegularExpression(QStringLiteral("[.:]ss?")));
    const QString format =
        (dayFirst ? QStringLiteral("d MMM, ") : QStringLiteral("MMM d, ")) + time;
    return locale.toString(createdAt.toLocalTime(), format);
}

} // namespace reelmend
