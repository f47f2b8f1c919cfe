/*
 * Ties a uniquely named temporary folder to an object's lifetime, throwing if it cannot be
 * created.
 */
#include "scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace reelmend::test {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "reelmend-cli-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself, so the buffer must be writable.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::system_category());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace reelmend::test
