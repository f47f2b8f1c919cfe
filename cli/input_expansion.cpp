// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_expansion.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <utility>
#include <variant>

namespace reelmend {
namespace {

namespace fs = std::filesystem;

// Turns the arguments into one ordered list of repairs without duplicate files. An argument that
// is no folder goes into the list after the duplicate check, while a folder is walked recursively
// into a single FolderScan, sorted once the whole walk is done. A set of file identities shared by
// all the arguments drops files an earlier one already gave. A folder that cannot be read becomes
// an entry with a text and does not stop the run.
bool isHidden(const fs::path& name) {
    return name.native().starts_with('.');
}

bool hasAVIExtension(const fs::path& name) {
    const std::string& text = name.native();
    if (text.size() < 4) return false;
    const std::string_view extension = std::string_view(text).substr(text.size() - 4);
    const auto lower = [](char c) {
        // tolower needs a value an unsigned char can hold; where char is signed, a byte from 0x80
        // on would be negative without the inner cast.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return extension[0] == '.' && lower(extension[1]) == 'a' && lower(extension[2]) == 'v' &&
           lower(extension[3]) == 'i';
}

void scanInto(const fs::path& folder, FolderScan& scan) {
    scan.folders.push_back(folder);
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    std::vector<fs::path> subfolders;
    // A folder that fails to open leaves error set, so the loop never starts; a failure midway
    // ends it but keeps the files and subfolders found so far.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        const fs::path name = entry.path().filename();
        if (isHidden(name)) continue;
        std::error_code ignored;
        // Not following links to folders; a broken link or one to anything but a regular
        // file is no AVI.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            subfolders.push_back(entry.path());
        else if (hasAVIExtension(name) && entry.is_regular_file(ignored))
            scan.files.push_back(entry.path());
    }
    if (error) scan.unreadable.emplace_back(folder, error);
    for (const fs::path& subfolder : subfolders) scanInto(subfolder, scan);
}

// What makes two arguments the same file: its device and inode when it exists, otherwise its
// absolute spelling.
using FileIdentity = std::variant<std::pair<dev_t, ino_t>, std::string>;

// stat follows links, so a link and its target get the same identity. For a path that does not
// exist, /w/a/../b.avi and /w/b.avi both become /w/b.avi.
FileIdentity identityOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return std::pair(status.st_dev, status.st_ino);
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal().native();
}

} // namespace

FolderScan scanFolder(const fs::path& folder) {
    FolderScan scan;
    scanInto(folder, scan);
    // Directory iteration has no defined order. Paths compare by element, so a/z.avi comes before
    // a.avi, though as plain strings it would come after.
    std::sort(scan.files.begin(), scan.files.end());
    std::sort(scan.folders.begin(), scan.folders.end());
    std::sort(scan.unreadable.begin(), scan.unreadable.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return scan;
}

std::vector<RepairInput> expandInputs(std::span<const fs::path> arguments) {
    std::vector<RepairInput> inputs;
    std::set<FileIdentity> seen;
    // Asking also records the path, so a second call for the same file gives false.
    const auto firstTime = [&seen](const fs::path& path) {
        return seen.insert(identityOf(path)).second;
    };
    for (const fs::path& argument : arguments) {
        std::error_code ignored;
        if (!fs::is_directory(argument, ignored)) {
            if (firstTime(argument)) inputs.push_back({argument, {}});
            continue;
        }
        if (!firstTime(argument)) continue;
        const FolderScan scan = scanFolder(argument);
        // Tests what the scan found, not what is new: a folder whose files were all given earlier
        // adds nothing and is not reported as empty.
        if (scan.files.empty() && scan.unreadable.empty()) {
            inputs.push_back(
                {argument, tr("No AVI files in {folder}.").arg("folder", argument.string())});
            continue;
        }
        // Files and unreadable folders merged in name order.
        std::vector<RepairInput> found;
        for (const fs::path& file : scan.files)
            if (firstTime(file)) found.push_back({file, {}});
        for (const auto& [folder, error] : scan.unreadable)
            found.push_back({folder, unreadableFolderText(folder, error)});
        std::stable_sort(
            found.begin(), found.end(),
            [](const RepairInput& a, const RepairInput& b) { return a.path < b.path; });
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return inputs;
}

Text unreadableFolderText(const fs::path& folder, std::error_code error) {
    // TRANSLATORS: {reason} is the system's own words, such as "Permission denied".
    return tr("Cannot read folder {folder}: {reason}.")
        .arg("folder", folder.string())
        .arg("reason", error);
}

} // namespace reelmend
