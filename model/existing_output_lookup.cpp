#include "model/app_model.h"
#include "model/file_urls.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <vector>

namespace reelmend {
namespace {

QUrl childURL(const QUrl& folder, const QString& name) {
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(name));
}

// "2", "+10", "-007": what a standard signed 64-bit integer parser accepts, and nothing more.
bool isWholeNumber(const QString& text) {
    // Anchored to the very end: "$" would also match before a final newline.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!digits.match(text).hasMatch()) return false;
    bool inRange = false;
    text.toLongLong(&inRange);
    return inRange;
}

// A numbered output of this base name: "<base>_<integer>.mov", the extension in any case.
bool isNumberedOutput(const QString& name, const QString& baseName) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || name.mid(dot + 1).toLower() != QLatin1String("mov")) return false;
    const QString stem = name.left(dot);
    const QString prefix = baseName + u'_';
    return stem.startsWith(prefix) && isWholeNumber(stem.mid(prefix.size()));
}

} // namespace

std::optional<QUrl> AppModel::newestExistingOutput(const QUrl& folder, const QString& baseName) {
    const QUrl exact = childURL(folder, baseName + QStringLiteral(".mov"));
    if (QFileInfo(exact.toLocalFile()).exists() || QFileInfo(exact.toLocalFile()).isSymLink())
        return exact;

    const QDir dir(folder.toLocalFile());
    if (!dir.exists() || !dir.isReadable()) return std::nullopt;
    // Hidden entries are left out; the listing keeps the file system's own order.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);

    std::vector<QFileInfo> kept;
    for (const QFileInfo& entry : entries)
        if (isNumberedOutput(entry.fileName(), baseName)) kept.push_back(entry);
    if (kept.empty()) return std::nullopt;

    // Newest first; a date that cannot be read counts as the most distant past.
    const auto dateOf = [](const QFileInfo& info) {
        const QDateTime modified = info.lastModified();
        return modified.isValid() ? modified.toMSecsSinceEpoch()
                                  : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const QFileInfo& a, const QFileInfo& b) { return dateOf(a) > dateOf(b); });
    return childURL(folder, kept.front().fileName());
}

std::optional<QUrl> AppModel::existingOutputURL(const QUrl& aviURL,
                                                const std::optional<QUrl>& preferredFolder) {
    const QString outputBaseName = baseName(aviURL) + QStringLiteral("_fixed");

    QList<QUrl> folders;
    if (const std::optional<QUrl> first = preferredFolder ? preferredFolder : outputFolder_)
        folders.append(*first);
    const QUrl own = parentFolderURL(aviURL);
    if (folders.isEmpty() || folderKey(folders.front()) != folderKey(own)) folders.append(own);

    for (const QUrl& folder : folders) {
        const std::optional<QUrl> found =
            withFolderAccess(folder, [&] { return newestExistingOutput(folder, outputBaseName); });
        if (found) return found;
    }
    return std::nullopt;
}

} // namespace reelmend
