// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <libintl.h>

namespace reelmend {
namespace {

// The user's decimal mark; numbers themselves stay in the C locale (see startTranslation).
std::string& decimalMark() {
    // Stays "." until startTranslation writes the user's mark through the returned reference.
    static std::string mark = ".";
    return mark;
}

// std::to_chars writes a point in every locale, so the mark is swapped in afterwards: 31 with 2
// places gives "31.00", then "31,00" for a comma. A mark may be several bytes long, hence replace.
// A number too long for the buffer becomes "?", and one without decimals has no point to swap.
std::string decimalText(Decimal number, std::string_view mark) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            number.value, std::chars_format::fixed, number.places);
    std::string text = error == std::errc{} ? std::string(buffer.data(), end) : "?";
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, mark);
    return text;
}

// Made once and kept for the life of the process; null if the C library could not make it, which
// EnglishScope checks.
locale_t englishLocale() {
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

// The decimal mark must be copied before LC_NUMERIC goes back to "C", since localeconv would then
// report a point.
void startTranslation(const char* domain) {
    std::setlocale(LC_ALL, "");
    if (const lconv* numbers = std::localeconv(); numbers && *numbers->decimal_point)
        decimalMark() = numbers->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    std::error_code unknown;
    // If the link cannot be read the path is empty, and messageCatalogFolder skips the folders
    // beside the program.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const std::filesystem::path folder = messageCatalogFolder(
        domain, std::getenv("REELMEND_LOCALE_DIR"), executable, REELMEND_INSTALLED_LOCALE_DIR);
    ::bindtextdomain(domain, folder.c_str());
    ::textdomain(domain);
}

std::filesystem::path messageCatalogFolder(std::string_view domain, const char* environment,
                                           const std::filesystem::path& executable,
                                           const std::filesystem::path& installed) {
    // Taken without looking for catalogs in it; an empty value counts as unset.
    if (environment && *environment) return environment;
    // A folder that holds the domain's catalog in any language.
    const auto holdsCatalogs = [&](const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::directory_iterator languages(folder, error);
        // Looking for a missing catalog can leave error set, but increment sets it afresh before
        // the loop tests it, so one language without the catalog does not end the search.
        for (; !error && languages != std::filesystem::directory_iterator();
             languages.increment(error)) {
            const auto catalog =
                languages->path() / "LC_MESSAGES" / (std::string(domain) + ".mo");
            if (std::filesystem::is_regular_file(catalog, error)) return true;
        }
        return false;
    };
    if (!executable.empty()) {
        // Two levels up from the program: /opt/tools/bin/reelmend-share gives /opt/tools, and so
        // /opt/tools/share/locale.
        const std::filesystem::path beside = executable.parent_path().parent_path();
        // The build tree (build/cli/TOOL and build/po/locale), then an install moved elsewhere.
        for (const auto& folder : {beside / "po" / "locale", beside / "share" / "locale"})
            if (holdsCatalogs(folder)) return folder;
    }
    return installed;
}

// Copies the words before moving them. source_ stays null, so render returns them untouched and
// braces in a file name are not read as placeholders.
Text Text::verbatim(std::string words) {
    Text text;
    text.translated_ = words;
    text.english_ = std::move(words);
    return text;
}

Text Text::verbatim(std::string english, std::string translated) {
    Text text;
    text.english_ = std::move(english);
    text.translated_ = std::move(translated);
    return text;
}

// The inner block ends the EnglishScope before the message is read a second time, now in the
// user's language.
Text Text::systemError(std::error_code code) {
    std::string english;
    {
        const EnglishScope inEnglish;
        english = code.message();
    }
    return verbatim(std::move(english), code.message());
}

// If a name is given twice, render uses the first value.
Text& Text::arg(std::string_view name, std::string_view value) & {
    arguments_.push_back({std::string(name), std::string(value), std::string(value)});
    return *this;
}

// Both readings are taken now, so value need not outlive the call.
Text& Text::arg(std::string_view name, const Text& value) & {
    arguments_.push_back({std::string(name), value.english(), value.translated()});
    return *this;
}

Text& Text::arg(std::string_view name, Decimal value) & {
    arguments_.push_back(
        {std::string(name), decimalText(value, "."), decimalText(value, decimalMark())});
    return *this;
}

Text& Text::arg(std::string_view name, std::error_code value) & {
    return arg(name, systemError(value));
}

std::string Text::english() const {
    return render(true);
}

std::string Text::translated() const {
    return render(false);
}

std::string Text::render(bool inEnglish) const {
    if (!source_) return inEnglish ? english_ : translated_;
    const char* pattern = source_;
    if (plural_ && inEnglish) {
        pattern = count_ == 1 ? source_ : plural_;
    } else if (plural_) {
        // ngettext takes an unsigned count, so a negative one is raised to 0 instead of wrapping
        // round to a huge number.
        pattern = ::ngettext(source_, plural_,
                             static_cast<unsigned long>(std::max<std::int64_t>(count_, 0)));
    } else if (!inEnglish) {
        pattern = ::gettext(source_);
    }

    std::string text;
    // Copies plain text up to the next brace, then deals with that brace. Values go straight to
    // the output and are not scanned again, so a file named "{count}" prints as it is.
    for (std::string_view rest = pattern; !rest.empty();) {
        const std::size_t brace = rest.find_first_of("{}");
        text.append(rest.substr(0, brace));
        if (brace == std::string_view::npos) break;
        rest.remove_prefix(brace);
        if (rest.size() > 1 && rest[1] == rest[0]) { // "{{" or "}}"
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        const std::string_view name =
            rest[0] == '{' && close != std::string_view::npos ? rest.substr(1, close - 1) : "";
        const auto argument = std::find_if(arguments_.begin(), arguments_.end(),
                                           [&](const Argument& a) { return a.name == name; });
        // Only the brace is copied here and the scan goes on behind it, so an unknown "{fle}"
        // comes out whole as "{fle}".
        if (name.empty() || argument == arguments_.end()) {
            text += rest[0];
            rest.remove_prefix(1);
            continue;
        }
        text.append(inEnglish ? argument->english : argument->translated);
        rest.remove_prefix(close + 1);
    }
    return text;
}

// Keeps the pointer, not a copy, so the string must outlive the Text, as a literal does.
Text tr(const char* english) {
    Text text;
    text.source_ = english;
    return text;
}

// Supplies {count} itself; callers add only the other arguments.
Text trn(const char* singular, const char* plural, std::int64_t count) {
    Text text;
    text.source_ = singular;
    text.plural_ = plural;
    text.count_ = count;
    text.arg("count", count);
    return text;
}

Text exceptionText(const std::exception& error) {
    // std::system_error's what() is its code's message, in the locale of the moment it was
    // thrown; anything more (a filesystem_error's paths) is kept as it stands.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error);
        system && system->code().message() == system->what())
        return Text::systemError(system->code());
    // Also reached by a system error thrown under another language than the current one: its
    // what() no longer equals the message, so it keeps the words it was thrown with.
    return Text::verbatim(error.what());
}

// Remembers the thread's former locale, so nested scopes unwind in order. Without an English
// locale previous_ stays null and the destructor changes nothing.
EnglishScope::EnglishScope() noexcept {
    if (const locale_t english = englishLocale()) previous_ = ::uselocale(english);
}

EnglishScope::~EnglishScope() {
    if (previous_) ::uselocale(previous_);
}

} // namespace reelmend
