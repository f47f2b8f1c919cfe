// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks an English text that people read for translation, leaving it as it is here: the
// command-line tools' catalogs (xgettext --keyword=REELMEND_TRANSLATABLE:2) and the
// application's (lupdate, which reads it as QT_TRANSLATE_NOOP) both collect it from this one
// place, the application under context. A failure's message is written once, in the table of
// its error, and each program translates it from there.
#define REELMEND_TRANSLATABLE(context, text) text
