// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace reelmend::preference_keys {

// Keys of the preferences store, spelled exactly as stored. Everything but the three options
// carries a version suffix.
inline constexpr char revealWhenFinished[] = "revealWhenFinished";
inline constexpr char autoPlay[] = "autoPlay";
inline constexpr char autoConvert[] = "autoConvert";
inline constexpr char analyticsInstallID[] = "analyticsInstallID.v1";
inline constexpr char savedPlaylists[] = "savedPlaylists.v1";
inline constexpr char folderBookmarks[] = "folderBookmarks.v1";
inline constexpr char lastUpdateCheck[] = "lastUpdateCheck.v1";
inline constexpr char lastUpdateStatus[] = "lastUpdateStatus.v1";
inline constexpr char lastAnalyticsCheckin[] = "lastAnalyticsCheckin.v1";
inline constexpr char pendingAnalyticsConversions[] = "pendingAnalyticsConversions.v1";
// The share sheet's choices: seconds (0 for the whole print), hold seconds, largest height.
inline constexpr char shareLength[] = "shareLength.v1";
inline constexpr char shareHold[] = "shareHold.v1";
inline constexpr char shareHeight[] = "shareHeight.v1";
// The window's printers (JSON: serial, host, name, model, ports) and the options of fetching.
inline constexpr char printers[] = "printers.v1";
inline constexpr char printerFetchFolder[] = "printerFetchFolder.v1";
inline constexpr char fetchWhenPrintFinishes[] = "fetchWhenPrintFinishes.v1";
inline constexpr char deleteAfterFetch[] = "deleteAfterFetch.v1";

} // namespace reelmend::preference_keys
