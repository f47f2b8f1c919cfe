// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace reelmend {

// Keeps one running application per user: a second launch hands its files to the first one
// over a local socket and then exits.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance took the files; this process should then exit.
    bool forwardToRunningInstance(const QStringList& files);
    // Starts answering later launches; false when the name cannot be taken.
    bool listen();

    // The per-user name of the local socket.
    static QString defaultName();

signals:
    void filesReceived(const QStringList& files);

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace reelmend
