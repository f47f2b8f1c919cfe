#include "platform/desktop_folder_access.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

constexpr quint32 kTokenMagic = 0x524D4654; // "RMFT"
constexpr quint8 kTokenVersion = 1;

struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

std::optional<FolderIdentity> folderAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderIdentity{info.st_dev, info.st_ino};
}

} // namespace

std::optional<QByteArray> DesktopFolderAccess::makeToken(const QString& folderPath) {
    const auto identity = folderAt(folderPath);
    if (!identity) return std::nullopt;
    QByteArray token;
    QDataStream out(&token, QIODevice::WriteOnly);
    out << kTokenMagic << kTokenVersion << identity->device << identity->inode
        << QFile::encodeName(folderPath);
    return token;
}

std::optional<FolderAccess::Resolved> DesktopFolderAccess::resolveToken(const QByteArray& token) {
    QDataStream in(token);
    quint32 magic = 0;
    quint8 version = 0;
    FolderIdentity stored;
    QByteArray encodedPath;
    in >> magic >> version >> stored.device >> stored.inode >> encodedPath;
    if (in.status() != QDataStream::Ok || !in.atEnd() || magic != kTokenMagic ||
        version != kTokenVersion || encodedPath.isEmpty())
        return std::nullopt;

    const QString path = QFile::decodeName(encodedPath);
    const auto current = folderAt(path);
    if (!current) return std::nullopt;
    return Resolved{path, current->device != stored.device || current->inode != stored.inode};
}

bool DesktopFolderAccess::startAccess(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return ::access(native.constData(), R_OK | W_OK | X_OK) == 0;
    return ::access(native.constData(), R_OK) == 0;
}

void DesktopFolderAccess::stopAccess(const QString&) {
    // Nothing is held open: access here is the process's own permission.
}

} // namespace reelmend
