// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace reelmend {

// Makes the application speak locale's language: its own texts, and Qt's (the standard dialogs
// and buttons). English, whose plural forms come from a translation of their own, when no
// translation fits. Answers the language chosen ("de", "en", ...).
QString installTranslations(QCoreApplication& application, const QLocale& locale);

} // namespace reelmend
