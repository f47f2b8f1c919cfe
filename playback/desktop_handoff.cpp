// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/desktop_handoff.h"

namespace reelmend {
namespace {

using namespace std::chrono_literals;

constexpr auto kOpenReleaseDelay = 2000ms;
constexpr auto kRevealReleaseDelay = 1000ms;

} // namespace

DesktopHandoff::DesktopHandoff(FolderPermissions& permissions, std::shared_ptr<Desktop> desktop,
                               std::shared_ptr<Scheduler> scheduler,
                               std::shared_ptr<FolderAccess> folderAccess)
    : permissions_(permissions)
    , desktop_(std::move(desktop))
    , scheduler_(std::move(scheduler))
    , folderAccess_(std::move(folderAccess)) {}

void DesktopHandoff::openInDefaultPlayer(const LocalFile& movie) {
    handToDesktop(movie, kOpenReleaseDelay, false);
}

void DesktopHandoff::revealInFileManager(const LocalFile& movie) {
    handToDesktop(movie, kRevealReleaseDelay, true);
}

void DesktopHandoff::handToDesktop(const LocalFile& movie, std::chrono::milliseconds release,
                                   bool reveal) {
    const std::optional<LocalFile> folder = permissions_.beginFolderAccess(movie.parent());
    const bool fileAccess = folderAccess_->startAccess(movie);
    if (reveal)
        desktop_->reveal(movie.url());
    else
        desktop_->open(movie.url());
    // The desktop needs the access a little longer than this call; the release needs nothing
    // but the folder access service, so it happens even when the model is gone by then.
    scheduler_->scheduleAfter(release, [access = folderAccess_, movie, folder, fileAccess] {
        if (fileAccess) access->stopAccess(movie);
        if (folder) access->stopAccess(*folder);
    });
}

} // namespace reelmend
