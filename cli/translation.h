// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <locale.h>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace reelmend {

// Makes the tool speak the user's language from here on: the locale comes from the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and the messages from domain's catalog in the folder
// messageCatalogFolder finds. Numbers stay in the C locale, because FFmpeg reads the decimals of
// its option strings with the C library; the decimal mark of the user's locale is kept for the
// lines the tool prints (see Decimal).
void startTranslation(const char* domain);

// Where a tool finds its message catalogs: REELMEND_LOCALE_DIR when set (the environment value
// given); else beside the program, the build tree's po/locale (build/cli/TOOL runs in the user's
// language) or the share/locale of an install moved to another prefix, whichever holds the
// domain's catalogs; else the installed folder.
std::filesystem::path messageCatalogFolder(std::string_view domain, const char* environment,
                                           const std::filesystem::path& executable,
                                           const std::filesystem::path& installed);

// A number shown with a fixed count of decimals: "60.00" in English, "60,00" in German.
struct Decimal {
    double value = 0;
    int places = 2;
};

// A text a person reads, kept as its English source and its arguments until it is shown, so the
// same failure can be printed in the user's language on a terminal and in English in JSON (an
// interface for scripts, which must not change with the language).
//
// Placeholders are names in braces, "{file}", so a translator can put them in any order and a
// wrong or missing argument shows as its placeholder instead of reading stray memory; "{{" and
// "}}" stand for single braces. Each argument is rendered for both languages when it is given.
class Text {
public:
    Text() = default; // empty in every language

    // Words given as they are, in both languages (a file name, a library's own message).
    static Text verbatim(std::string words);
    // Words a library gave in English and in the user's language.
    static Text verbatim(std::string english, std::string translated);
    // What the C library says about an error code; in English while one speaks English.
    static Text systemError(std::error_code code);

    Text& arg(std::string_view name, std::string_view value) &;
    Text& arg(std::string_view name, const Text& value) &;
    Text& arg(std::string_view name, Decimal value) &;
    Text& arg(std::string_view name, std::error_code value) &;
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) Text& arg(std::string_view name, Number value) & {
        const std::string digits = std::to_string(value);
        return arg(name, std::string_view(digits));
    }
    // The same on a temporary, for chaining: tr("…").arg("file", name).arg("count", n).
    template <typename Value> Text arg(std::string_view name, Value&& value) && {
        arg(name, std::forward<Value>(value));
        return std::move(*this);
    }

    bool empty() const { return !source_ && english_.empty(); }
    std::string english() const;
    // In the language startTranslation set up; English when its catalog has no translation.
    std::string translated() const;

    // Two texts are the same when they read the same in English.
    friend bool operator==(const Text& a, const Text& b) { return a.english() == b.english(); }

private:
    friend Text tr(const char* english);
    friend Text trn(const char* singular, const char* plural, std::int64_t count);

    struct Argument {
        std::string name;
        std::string english;
        std::string translated;
    };

    std::string render(bool inEnglish) const;

    const char* source_ = nullptr; // the English to look up; nullptr for verbatim words
    const char* plural_ = nullptr;
    std::int64_t count_ = 0;
    std::string english_; // verbatim words
    std::string translated_;
    std::vector<Argument> arguments_;
};

// A message of the catalog: xgettext collects the English of every call (po/catalogs.sh runs
// it with --keyword=tr --keyword=trn:1,2). A comment starting "TRANSLATORS:" on the line just
// before the call goes to the translators.
Text tr(const char* english);
// A message about a count, in the plural form the language needs for count; {count} stands for
// the number.
Text trn(const char* singular, const char* plural, std::int64_t count);

// The message of an exception that is no failure of the engine's or the share's own: a system
// error in both languages, anything else as what() says it.
Text exceptionText(const std::exception& error);

// While one lives, the C library speaks English on this thread (strerror and the libraries that
// use it), whatever the user's locale.
class EnglishScope {
public:
    EnglishScope() noexcept;
    ~EnglishScope();
    EnglishScope(const EnglishScope&) = delete;
    EnglishScope& operator=(const EnglishScope&) = delete;

private:
    locale_t previous_ = nullptr;
};

} // namespace reelmend
