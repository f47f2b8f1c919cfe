// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"

#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace reelmend {

// The AVIs found under one folder.
struct FolderScan {
    std::vector<std::filesystem::path> files;   // folder / relative path, in name order
    std::vector<std::filesystem::path> folders; // the folder itself and every subfolder visited
    // Folders that could not be read, with why; the rest of the tree is still scanned.
    std::vector<std::pair<std::filesystem::path, std::error_code>> unreadable;
};

// Every file under folder, its subfolders included, whose name ends in ".avi" in any letter
// case. Names starting with '.' are skipped, files and folders alike (a hidden folder holds
// no prints, and "._name.avi" is the metadata a Mac writes beside each file on an SD card).
// Links to files count; links to folders are not followed, so a link loop cannot trap the scan.
// Names compare a path element at a time, byte by byte.
FolderScan scanFolder(const std::filesystem::path& folder);

// One entry of the work the tool does for its arguments: a file to repair, or a folder that
// gave none, with the whole line saying why.
struct RepairInput {
    std::filesystem::path path;
    Text folderProblem; // empty for a file to repair

    friend bool operator==(const RepairInput&, const RepairInput&) = default;
};

// Turns the arguments into the files to repair, in argument order: a folder becomes the AVIs
// scanFolder finds in it, anything else stays as it is (a file that does not exist is reported
// by the repair). A file reached twice, through the same or another spelling, a link or a
// second folder, is kept the first time only. A folder with no AVI gives
// "No AVI files in FOLDER."; one that cannot be read, "Cannot read folder FOLDER: REASON.".
std::vector<RepairInput> expandInputs(std::span<const std::filesystem::path> arguments);

// "Cannot read folder FOLDER: REASON."
Text unreadableFolderText(const std::filesystem::path& folder, std::error_code error);

} // namespace reelmend
