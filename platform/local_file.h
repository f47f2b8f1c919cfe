// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <compare>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace reelmend {

// A file or folder on this computer, as the desktop core passes it around: an absolute path
// with no "." or ".." parts, no doubled or trailing slash. Links are never resolved, so the
// name a user gave stays the name shown. Files change form only where they leave the core: a
// QUrl for the desktop and the dialogs, a std::filesystem::path for the engine.
class LocalFile {
public:
    // The root folder, so that every value names somewhere.
    LocalFile() = default;
    // A relative path is taken from the current folder.
    explicit LocalFile(const QString& path);
    explicit LocalFile(const char* path)
        : LocalFile(QString::fromUtf8(path)) {}
    // Bytes as the file system holds them, decoded as Qt decodes file names.
    explicit LocalFile(const std::filesystem::path& path);
    // Nothing for an address that names no file on this computer: another scheme, another
    // host ("localhost" is this one), or no path at all.
    static std::optional<LocalFile> fromUrl(const QUrl& url);

    const QString& path() const { return path_; }
    QUrl url() const { return QUrl::fromLocalFile(path_); }
    std::filesystem::path native() const;

    // The folder holding this one; the root is its own parent.
    LocalFile parent() const;
    // The entry of that name inside this folder.
    LocalFile child(const QString& name) const;
    // Empty for the root.
    QString fileName() const;
    // The file name without its last extension ("a.b.avi" gives "a.b"); a leading dot starts
    // a name, not an extension (".avi" stays ".avi").
    QString baseName() const;

    friend bool operator==(const LocalFile&, const LocalFile&) = default;
    friend std::strong_ordering operator<=>(const LocalFile& a, const LocalFile& b) {
        return QString::compare(a.path_, b.path_) <=> 0;
    }

private:
    QString path_ = QStringLiteral("/");
};

inline size_t qHash(const LocalFile& file, size_t seed = 0) noexcept {
    return qHash(file.path(), seed);
}

} // namespace reelmend

template <> struct std::hash<reelmend::LocalFile> {
    std::size_t operator()(const reelmend::LocalFile& file) const noexcept {
        return qHash(file.path());
    }
};

Q_DECLARE_METATYPE(reelmend::LocalFile)
Q_DECLARE_METATYPE(std::optional<reelmend::LocalFile>)
