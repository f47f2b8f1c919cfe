// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace reelmend::test {

// Makes a uniquely named folder for a test and deletes it when the object goes out of scope, with
// two helpers that write and read whole files as bytes. The constructor fixes the path that
// listing and the destructor work from; the helpers take any path and do not need the class.
// Creating, writing and opening for reading throw on failure, while the destructor drops its
// errors.
TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string holds the
    // real name only after the call.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "reelmend-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken the owner's rights off the folder; without them remove_all could not
    // list or unlink what is inside.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace reelmend::test
