// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace reelmend {

// Turns SIGTERM (logout, shutdown), SIGHUP and SIGINT into the application's normal Quit, so a
// repair that is running is cancelled and its unfinished movie removed before the process ends.
// The handler only writes to a pipe; the event loop reads it and quits.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace reelmend
