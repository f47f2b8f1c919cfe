// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace reelmend {

QString installTranslations(QCoreApplication& application, const QLocale& locale) {
    // The locale's languages in the user's order of preference (LANGUAGE, then LC_MESSAGES or
    // LANG), each tried as "de_DE" and then as "de".
    auto* own = new QTranslator(&application);
    if (!own->load(locale, QStringLiteral("reelmend"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) [[maybe_unused]]
        const bool english = own->load(QStringLiteral(":/i18n/reelmend_en.qm"));
    QCoreApplication::installTranslator(own);
    const QString language = own->language().section(u'_', 0, 0);

    // Qt's own texts only for the language chosen for ours, so a window never mixes two.
    if (language != QLatin1String("en")) {
        auto* qt = new QTranslator(&application);
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return language.isEmpty() ? QStringLiteral("en") : language;
}

} // namespace reelmend
