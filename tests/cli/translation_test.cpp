// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/repair_command.h"
#include "cli/share_command.h"
#include "cli/translation.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <locale.h>
#include <stdexcept>
#include <system_error>

namespace reelmend {
namespace {

TEST(TranslationTest, TheCatalogsAreFoundBesideTheProgramBeforeTheInstalledOnes) {
    test::TempDir scratch;
    const auto catalog = [&](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "de" / "LC_MESSAGES");
        test::writeFile(folder / "de" / "LC_MESSAGES" / "reelmend-repair.mo", {1});
    };
    const std::filesystem::path build = scratch / "build";
    const std::filesystem::path tool = build / "cli" / "reelmend-repair";
    const std::filesystem::path installed = "/usr/share/locale";
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", nullptr, tool, installed), installed);
    catalog(scratch / "build" / "share" / "locale");
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", nullptr, tool, installed),
              build / "share" / "locale");
    catalog(build / "po" / "locale");
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", nullptr, tool, installed),
              build / "po" / "locale");
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", "/elsewhere", tool, installed), "/elsewhere");
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", "", tool, installed), build / "po" / "locale");
    // Another tool's catalogs beside it do not count.
    EXPECT_EQ(messageCatalogFolder("reelmend-fetch", nullptr, tool, installed), installed);
    EXPECT_EQ(messageCatalogFolder("reelmend-repair", nullptr, {}, installed), installed);
}

TEST(TranslationTest, PlaceholdersTakeTheirArgumentsByName) {
    const struct {
        const char* name;
        Text text;
        std::string_view english;
    } cases[] = {
        {"any order", tr("{b} before {a}").arg("a", "1").arg("b", "2"), "2 before 1"},
        {"twice", tr("{a} and {a}").arg("a", "x"), "x and x"},
        {"doubled braces", tr("{{a}} is {a}").arg("a", "x"), "{a} is x"},
        {"no argument for it", tr("{a} {missing} {}").arg("a", "x"), "x {missing} {}"},
        {"unclosed", tr("{a").arg("a", "x"), "{a"},
        // A file named like a placeholder is printed as it is.
        {"a value is never read again", tr("{a}{b}").arg("a", "{b}").arg("b", "x"), "{b}x"},
        {"one", trn("{count} file", "{count} files", 1), "1 file"},
        {"none", trn("{count} file", "{count} files", 0), "0 files"},
        {"several", trn("{count} file", "{count} files", 12), "12 files"},
        {"a text within a text", tr("[{inner}]").arg("inner", trn("{count} a", "{count} b", 2)),
         "[2 b]"},
        {"decimals", tr("{s} s").arg("s", Decimal{59.826, 2}), "59.83 s"},
        {"no decimals", tr("{s}").arg("s", Decimal{2.5, 0}), "2"},
        {"verbatim", Text::verbatim("{a} stays"), "{a} stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text.english(), c.english);
        // Without a catalog the user's language is English too.
        EXPECT_EQ(c.text.translated(), c.english);
    }
    EXPECT_TRUE(Text().empty());
    EXPECT_EQ(Text().translated(), "");
}

// The JSON gives a system error in English whatever the user's locale: the words come from the
// error code under the C locale, not from what() in the locale of the moment it was thrown.
TEST(TranslationTest, SystemErrorsStayEnglishForTheJSON) {
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    ASSERT_TRUE(german) << "de_DE.UTF-8 is not generated; scripts/setup generates it";
    const locale_t previous = ::uselocale(german);
    const std::system_error thrown(EACCES, std::generic_category());
    const Text text = exceptionText(thrown);
    const std::string translated = text.translated();
    ::uselocale(previous);
    ::freelocale(german);

    EXPECT_EQ(text.english(), "Permission denied");
    EXPECT_EQ(translated, thrown.what());
    EXPECT_NE(translated, "Permission denied"); // glibc's own German, from libc-l10n

    // Anything else is kept as it stands.
    EXPECT_EQ(exceptionText(std::runtime_error("odd")).english(), "odd");
}

// The tools translate the engine's and the share pipeline's failures by their error; the English
// of each is the message the engine gives, word for word, so the JSON keeps it.
TEST(TranslationTest, FailureTextsAreTheEnginesAndTheSharesOwnEnglish) {
    for (const VideoRepairError error :
         {VideoRepairError::cannotOpenInput, VideoRepairError::notAVI,
          VideoRepairError::unsupportedVideo, VideoRepairError::noRecoverableFrames,
          VideoRepairError::invalidDimensions, VideoRepairError::invalidFrameRate,
          VideoRepairError::truncatedFile, VideoRepairError::cannotCreateOutput,
          VideoRepairError::cancelled}) {
        EXPECT_EQ(repairErrorText(error).english(), message(error));
        EXPECT_EQ(failureText(VideoRepairException(error)).english(), message(error));
    }
    EXPECT_EQ(repairOutOfMemoryText().english(), kOutOfMemoryMessage);
    EXPECT_EQ(failureText(std::bad_alloc()).english(), kOutOfMemoryMessage);

    for (const ShareError error :
         {ShareError::cannotOpenInput, ShareError::unsupportedInput, ShareError::unsupportedVideo,
          ShareError::noDecodableFrames, ShareError::invalidOptions, ShareError::encoderUnavailable,
          ShareError::encodingFailed, ShareError::cannotCreateOutput, ShareError::cancelled}) {
        EXPECT_EQ(shareErrorText(error).english(), message(error));
        EXPECT_EQ(shareFailureText(ShareException(error)).english(), message(error));
    }
    EXPECT_EQ(shareOutOfMemoryText().english(), kShareOutOfMemoryMessage);
    EXPECT_EQ(shareFailureText(std::bad_alloc()).english(), kShareOutOfMemoryMessage);
    // With FFmpeg's words, as the pipeline's fullMessage() puts them.
    const ShareException encoding(ShareError::encodingFailed, -ENOMEM);
    EXPECT_EQ(shareFailureText(encoding).english(), encoding.fullMessage());
}

} // namespace
} // namespace reelmend
