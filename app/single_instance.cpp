// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace reelmend {
namespace {

constexpr int kTimeout = 2000; // milliseconds
constexpr qint64 kLargestMessage = 1 << 20;

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
    return QStringLiteral("reelmend-%1").arg(::getuid());
}

bool SingleInstance::forwardToRunningInstance(const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kTimeout)) return false;
    // One path per line, the whole message ended by an empty line.
    QByteArray message;
    for (const QString& file : files) message += file.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    socket.waitForBytesWritten(kTimeout);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    // Only this user may hand files to this user's application.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket left behind by a crashed run: nobody answered above, so it can be replaced.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > kLargestMessage) return socket->abort();
                const QByteArray all = socket->peek(kLargestMessage);
                if (!all.endsWith("\n\n") && all != "\n") return; // not complete yet
                socket->readAll();
                QStringList files;
                for (const QByteArray& line : all.split('\n'))
                    if (!line.isEmpty()) files << QString::fromUtf8(line);
                emit filesReceived(files);
            });
        }
    });
    return true;
}

} // namespace reelmend
