// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace reelmend {

class AppModel;
class HelpTopicNotifier;

// File: "Add AVI Files…", "Add Folder…" and Quit. Help: the help overview, the topic search, the
// update check and About.
void installApplicationMenus(QMainWindow& window, AppModel& model, HelpTopicNotifier& helpTopics);

} // namespace reelmend
