// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that name the desktop the application runs on, chosen when it is built: the macOS
// build speaks of Finder and the Mac, every other build of the file manager and the computer.
// Everything else the application says is the same everywhere.
namespace reelmend::platform_words {

#if defined(__APPLE__)
inline constexpr char appEdition[] = "A free Mac app from Quillbrook";
inline constexpr char showInFileManager[] = "Show fixed video in Finder";
inline constexpr char revealOption[] =
    "Opens Finder and selects the repaired MOV after the batch finishes.";
inline constexpr char autoPlayOption[] =
    "Opens each fixed MOV in your Mac’s default video player. Turning Auto play off also "
    "prevents the remaining items in an active playlist from opening automatically.";
inline constexpr char autoPlayTooltip[] =
    "Open repaired videos with the Mac's default video player";
inline constexpr char vlcLink[] = "Download VLC for macOS from VideoLAN";
inline constexpr char folderAccessNotSaved[] =
    "macOS did not allow Reelmend to save folder access. Please try choosing the folder again.";
inline constexpr char phone[] = "an iPhone";
inline constexpr char stuckPlayer[] = "a Mac player";
inline constexpr char onThisComputer[] = "on a Mac";
inline constexpr char checkForUpdatesMenu[] = "Quillbrook Reelmend > Check for Updates…";
// Search words added to the keywords of the options topic and the VLC topic.
inline constexpr char revealSearchWords[] = "";
inline constexpr char playerSearchWords[] = "";
#else
inline constexpr char appEdition[] = "A free app from Quillbrook";
inline constexpr char showInFileManager[] = "Show in file manager";
inline constexpr char revealOption[] =
    "Opens the file manager and selects the repaired MOV after the batch finishes.";
inline constexpr char autoPlayOption[] =
    "Opens each fixed MOV in the default video player. Turning Auto play off also prevents "
    "the remaining items in an active playlist from opening automatically.";
inline constexpr char autoPlayTooltip[] = "Open repaired videos with the default video player";
inline constexpr char vlcLink[] = "Get VLC from VideoLAN";
inline constexpr char folderAccessNotSaved[] =
    "Reelmend could not save access to this folder. Please try choosing the folder again.";
inline constexpr char phone[] = "a phone";
inline constexpr char stuckPlayer[] = "a desktop video player";
inline constexpr char onThisComputer[] = "on this computer";
inline constexpr char checkForUpdatesMenu[] = "Help ▸ Check for Updates…";
// The Mac's words stay searchable, with the ones a Linux user types.
inline constexpr char revealSearchWords[] = " file manager";
inline constexpr char playerSearchWords[] = " linux";
#endif

} // namespace reelmend::platform_words
