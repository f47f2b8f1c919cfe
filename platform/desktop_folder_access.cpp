// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_folder_access.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

// Turns a path into a token of bytes and back, using stat() for the identity of what stands there.
// makeToken() writes the fields and resolveToken() reads them in the same order, then looks at the
// path again and compares. Access checks are separate from tokens and keep no state.
constexpr quint32 kTokenMagic = 0x524D4654; // "RMFT"
constexpr quint8 kTokenVersion = 1;

// What a token names: a folder, or a regular file such as a repaired movie.
enum class Kind : quint8 { folder = 0, file = 1 };

struct ItemIdentity {
    Kind kind = Kind::folder;
    quint64 device = 0;
    quint64 inode = 0;
};

// stat() follows symbolic links, so a link is identified by its target. Sockets, devices and other
// kinds give nothing, as a missing path does.
std::optional<ItemIdentity> itemAt(const LocalFile& path) {
    struct stat info {};
    if (::stat(path.native().c_str(), &info) != 0) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return ItemIdentity{Kind::folder, info.st_dev, info.st_ino};
    if (S_ISREG(info.st_mode)) return ItemIdentity{Kind::file, info.st_dev, info.st_ino};
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> DesktopFolderAccess::makeToken(const LocalFile& path) {
    const auto identity = itemAt(path);
    if (!identity) return std::nullopt;
    QByteArray token;
    QDataStream out(&token, QIODevice::WriteOnly);
    // The order and widths here are the token's format; a change must be matched in
    // resolveToken(), and stored tokens then need another version number.
    out << kTokenMagic << kTokenVersion << static_cast<quint8>(identity->kind) << identity->device
        << identity->inode << QFile::encodeName(path.path());
    return token;
}

std::optional<FolderAccess::Resolved> DesktopFolderAccess::resolveToken(const QByteArray& token) {
    QDataStream in(token);
    quint32 magic = 0;
    quint8 version = 0;
    quint8 kind = 0;
    ItemIdentity stored;
    QByteArray encodedPath;
    in >> magic >> version >> kind >> stored.device >> stored.inode >> encodedPath;
    // atEnd() refuses bytes left over after the path, and the kind is range-checked because it was
    // read as a plain number.
    if (in.status() != QDataStream::Ok || !in.atEnd() || magic != kTokenMagic ||
        version != kTokenVersion || kind > static_cast<quint8>(Kind::file) || encodedPath.isEmpty())
        return std::nullopt;

    // Resolving fails when nothing of the same kind stands at the path any more.
    const LocalFile path(QFile::decodeName(encodedPath));
    const auto current = itemAt(path);
    if (!current || static_cast<quint8>(current->kind) != kind) return std::nullopt;
    // A folder replaced by another at the same path, say inode 50 before and 72 now, still
    // resolves but is marked stale.
    return Resolved{path, current->device != stored.device || current->inode != stored.inode};
}

bool DesktopFolderAccess::startAccess(const LocalFile& path) {
    const std::filesystem::path native = path.native();
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) return false;
    // A folder must allow listing, creating entries and entering it; a file need only be readable.
    if (S_ISDIR(info.st_mode)) return ::access(native.c_str(), R_OK | W_OK | X_OK) == 0;
    return ::access(native.c_str(), R_OK) == 0;
}

void DesktopFolderAccess::stopAccess(const LocalFile&) {
    // Nothing is held open: access here is the process's own permission.
}

} // namespace reelmend
