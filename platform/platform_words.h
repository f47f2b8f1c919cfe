// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts that name the desktop the application runs on: the file manager, the default video
// player. Everything else the application says is the same everywhere. Each is translated in
// the context "PlatformWords".
namespace reelmend::platform_words {

inline constexpr char appEdition[] =
    QT_TRANSLATE_NOOP("PlatformWords", "A free app from Quillbrook");
inline constexpr char showInFileManager[] =
    QT_TRANSLATE_NOOP("PlatformWords", "Show in file manager");
inline constexpr char revealOption[] = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "Opens the file manager and selects the repaired MOV after the batch finishes.");
inline constexpr char autoPlayOption[] = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "Opens each fixed MOV in the default video player. Turning Auto play off also prevents "
    "the remaining items in an active playlist from opening automatically.");
inline constexpr char autoPlayTooltip[] =
    QT_TRANSLATE_NOOP("PlatformWords", "Open repaired videos with the default video player");
inline constexpr char vlcLink[] = QT_TRANSLATE_NOOP("PlatformWords", "Get VLC from VideoLAN");

// One of the words above in the language the application speaks.
inline QString text(const char* word) {
    return QCoreApplication::translate("PlatformWords", word);
}

} // namespace reelmend::platform_words
