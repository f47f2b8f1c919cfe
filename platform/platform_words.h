// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that name the desktop the application runs on: the file manager, the default video
// player, this computer. Everything else the application says is the same everywhere.
namespace reelmend::platform_words {

inline constexpr char appEdition[] = "A free app from Quillbrook";
inline constexpr char showInFileManager[] = "Show in file manager";
inline constexpr char revealOption[] =
    "Opens the file manager and selects the repaired MOV after the batch finishes.";
inline constexpr char autoPlayOption[] =
    "Opens each fixed MOV in the default video player. Turning Auto play off also prevents "
    "the remaining items in an active playlist from opening automatically.";
inline constexpr char autoPlayTooltip[] = "Open repaired videos with the default video player";
inline constexpr char vlcLink[] = "Get VLC from VideoLAN";
inline constexpr char phone[] = "a phone";
inline constexpr char stuckPlayer[] = "a desktop video player";
inline constexpr char onThisComputer[] = "on this computer";
inline constexpr char checkForUpdatesMenu[] = "Help ▸ Check for Updates…";
// Search words added to the keywords of the options topic and the VLC topic: the words a
// Linux user types.
inline constexpr char revealSearchWords[] = " file manager";
inline constexpr char playerSearchWords[] = " linux";

} // namespace reelmend::platform_words
