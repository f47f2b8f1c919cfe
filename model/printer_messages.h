// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

namespace reelmend {

// What the window says when talking to a printer failed, naming the printer (and the
// timelapse, when the failure was one file's).
QString printerFailureText(const QString& printerName, const std::exception& error);
QString timelapseFailureText(const QString& printerName, const QString& cardName,
                             const std::exception& error);

// The timelapse is safe on this computer; only deleting it from the card failed.
QString deleteFailureText(const QString& printerName, const QString& cardName,
                          const std::exception& error);
// The key learned last for host is not the one the user was shown.
QString keyNotShownText(const QString& host);
QString accessCodeUnreadableText(const QString& printerName);
QString accessCodeNotKeptText();
QString printerNotLearnedText(const QString& host);

} // namespace reelmend
