// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/fetch_record.h"

#include <charconv>

namespace reelmend {
namespace {

namespace fs = std::filesystem;

// The next space-separated word of line from at; the last word is the rest of the line, since
// names may hold spaces.
std::string_view word(std::string_view line, std::size_t& at, bool rest = false) {
    // After the last word, at stands one past the end of line. This check turns a further call
    // into an empty word, where substr would throw.
    if (at >= line.size()) return {};
    const std::size_t end = rest ? line.size() : std::min(line.find(' ', at), line.size());
    const std::string_view found = line.substr(at, end - at);
    at = end + 1;
    return found;
}

std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits must fill the whole text: from_chars alone would read "12x" as 12 and stop at the
    // x.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

FetchRecord::FetchRecord(const std::filesystem::path& folder, const std::string& serial)
    : file_(folder / serial) {
    read();
}

// Replays the record in file order into the two maps. Lines are only appended, so the same key may
// occur more than once, and the later line overwrites the earlier one.
void FetchRecord::read() {
    for (const std::string& line : file_.lines()) {
        std::size_t at = 0;
        const std::string_view kind = word(line, at);
        const auto size = number(word(line, at));
        if (!size) continue;
        if (kind == "fetched") {
            // "fetched SIZE NAME<tab>LOCAL FILE": card names hold no tab.
            const std::string_view rest = word(line, at, true);
            // Without a tab, the whole rest is the name and the path stays empty: the file still
            // counts as fetched, but localFile has nothing to answer.
            const std::size_t tab = rest.find('\t');
            const std::string_view name = rest.substr(0, tab);
            const std::string_view local =
                tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
            if (!name.empty()) fetched_[{std::string(name), *size}] = fs::path(local);
        } else if (kind == "partial") {
            // The time is read as a single word, so the cardTime given to notePartial must hold no
            // space; the name comes last because it may.
            const std::string_view time = word(line, at);
            const std::string_view name = word(line, at, true);
            if (!name.empty()) partials_[std::string(name)] = {*size, std::string(time)};
        }
    }
}

bool FetchRecord::contains(const std::string& name, std::uint64_t size) const {
    return fetched_.contains({name, size});
}

std::optional<fs::path> FetchRecord::localFile(const std::string& name, std::uint64_t size) const {
    const auto found = fetched_.find({name, size});
    // An empty path marks a file that was fetched without a usable note of where it went, so
    // contains can be true while this returns nothing.
    if (found == fetched_.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void FetchRecord::addFetched(const std::string& name, std::uint64_t size,
                             const fs::path& localFile) {
    // Made absolute so that a later run, started in another working directory, still finds the
    // copy.
    std::string local = fs::absolute(localFile).string();
    // The record is a line file: a path with a line break in it is kept without the path.
    if (local.find('\n') != std::string::npos) local.clear();
    // The file is written before the map: if the append throws, the map does not claim a fetch
    // that was never recorded.
    file_.append("fetched " + std::to_string(size) + " " + name + "\t" + local);
    fetched_[{name, size}] = local;
}

std::optional<std::pair<std::uint64_t, std::string>>
FetchRecord::partial(const std::string& name) const {
    const auto found = partials_.find(name);
    if (found == partials_.end()) return std::nullopt;
    return found->second;
}

void FetchRecord::notePartial(const std::string& name, std::uint64_t size,
                              const std::string& cardTime) {
    // An earlier line for the same name stays in the file; read lets this newer one win.
    file_.append("partial " + std::to_string(size) + " " + cardTime + " " + name);
    partials_[name] = {size, cardTime};
}

} // namespace reelmend
