// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Speaks locale's language for the test's body, then English again as the test main set it up.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QLocale& locale) {
        // Qt asks every installed translator in turn, the newest first, so one left from before
        // could answer for a text the new language lacks.
        dropAll();
        language = installTranslations(*QCoreApplication::instance(), locale);
    }
    ~SpokenLanguage() {
        dropAll();
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    }
    QString language;

private:
    static void dropAll() {
        // Finds only translators that are children of the application; one with another owner
        // would stay installed. The list is a copy, so deleting while walking it is fine.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// With n at -1 Qt takes the text as having no count and leaves any %n as it is.
QString text(const char* context, const char* source, int n = -1) {
    return QCoreApplication::translate(context, source, nullptr, n);
}

TEST(TranslationsTest, TheSessionsLanguageIsSpokenAndEnglishWhenNoneFits) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"},
        {"es_ES", "es"}, {"es_MX", "es"}, {"en_GB", "en"}, {"it_IT", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Lives for one case: its destructor brings English back before the next locale is set.
        const SpokenLanguage spoken{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(spoken.language, QString::fromLatin1(c.language));
        const QString complete = text("reelmend::VideoList", "Repair complete");
        // Compares two truths: the text equals its source exactly when English is spoken. So
        // it_IT, which falls back to English, must leave it unchanged, and de_AT must not.
        EXPECT_EQ(complete == QLatin1String("Repair complete"), spoken.language == "en");
        // Plural forms in every language, English included.
        const QString one = text("reelmend::VideoList", "%n video(s) ready to repair", 1);
        const QString two = text("reelmend::VideoList", "%n video(s) ready to repair", 2);
        EXPECT_TRUE(one.contains(u'1') && two.contains(u'2'));
        // Drops the leading digit, which alone would make the texts differ: in English " video
        // ready to repair" is left against " videos ready to repair".
        EXPECT_NE(one.mid(1), two.mid(1));
        EXPECT_FALSE(two.contains(QLatin1String("(s)")));
    }
}

TEST(TranslationsTest, EnglishIsTheSourceWordForWordWithItsPluralForms) {
    // English needs a translator too: without one the "(s)" of the source text would be shown.
    EXPECT_EQ(text("reelmend::VideoList", "%n video(s) ready to repair", 1),
              "1 video ready to repair");
    EXPECT_EQ(text("reelmend::VideoList", "%n video(s) ready to repair", 12),
              "12 videos ready to repair");
    // Only %n is filled in here; %1 stays for the caller's own arg().
    EXPECT_EQ(text("RepairRow", "%n frame(s) • %1 sec", 1800), "1800 frames • %1 sec");
    EXPECT_EQ(text("reelmend::VideoList", "Repair complete"), "Repair complete");
}

} // namespace
} // namespace reelmend::test
