// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/app_config.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/folder_access.h"
#include "platform/media_info.h"
#include "platform/scheduler.h"
#include "platform/secrets.h"

#include <memory>

namespace reelmend {

// Everything outside the process that the model talks to, handed to it in one piece.
struct Services {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<FolderAccess> folderAccess;
    std::shared_ptr<Dialogs> dialogs; // absent until a window can show dialogs
    std::shared_ptr<Desktop> desktop;
    std::shared_ptr<MediaInfo> mediaInfo;
    AppConfig config; // the maker's web service, the analytics token, linked pages
    std::shared_ptr<Secrets> secrets{}; // printers' access codes
};

} // namespace reelmend
