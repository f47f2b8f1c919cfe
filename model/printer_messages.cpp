// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_messages.h"

#include "engine/video_repair_error.h"
#include "model/engine_messages.h"
#include "model/printer_jobs.h"
#include "printer/printer_error.h"

#include <QCoreApplication>

namespace reelmend {
namespace {

// Turns a caught exception into one translated sentence for the window. The failure functions look
// at the exception's real type: a PrinterException gets a text chosen by its code, a
// VideoRepairException the repair's own text, and anything else falls back to what(). The
// remaining functions give fixed sentences for cases without an exception. All texts are looked up
// under the context "Printers", which has to match the translation files.
QString printerErrorText(PrinterError error, const QString& printer) {
    switch (error) {
    case PrinterError::unreachable:
        return QCoreApplication::translate("Printers", "%1 could not be reached.").arg(printer);
    case PrinterError::handshakeFailed:
        return QCoreApplication::translate("Printers", "No secure connection could be made to %1.")
            .arg(printer);
    // pinnedKey throws this code for a serial with no stored key as well, so that case gets the
    // same text.
    case PrinterError::keyChanged:
        return QCoreApplication::translate(
                   "Printers",
                   "%1 shows another key than the one you trusted, so nothing was sent to it. If "
                   "the printer was reset, remove it and add it again.")
            .arg(printer);
    case PrinterError::loginRefused:
        return QCoreApplication::translate("Printers", "%1 did not accept the access code.")
            .arg(printer);
    case PrinterError::tooManyConnections:
        return QCoreApplication::translate(
                   "Printers", "%1 refused another connection; close other programs using it.")
            .arg(printer);
    case PrinterError::transferFailed:
        return QCoreApplication::translate("Printers", "The transfer from %1 failed.").arg(printer);
    case PrinterError::cancelled:
        return QCoreApplication::translate("Printers", "The fetch from %1 was cancelled.")
            .arg(printer);
    }
    // The switch has no default, so a compiler can warn about a new code left out of it. A value
    // outside the listed ones ends here.
    return QCoreApplication::translate("Printers", "%1 could not be reached.").arg(printer);
}

QString otherFailureText(const std::exception& error) {
    // The cast sees the real type only through a reference to the caught object; an exception
    // copied into a std::exception on the way would lose it.
    if (const auto* repair = dynamic_cast<const VideoRepairException*>(&error))
        return repairErrorText(repair->error());
    // System messages come in the locale's encoding, hence not fromUtf8.
    return QString::fromLocal8Bit(error.what());
}

} // namespace

QString printerFailureText(const QString& printerName, const std::exception& error) {
    if (const auto* printer = dynamic_cast<const PrinterException*>(&error))
        return printerErrorText(printer->error(), printerName);
    // Both values go into a single arg call, which fills them in one pass. With chained calls, a
    // printer named "Lab %2" would have its own "%2" replaced by the reason.
    return QCoreApplication::translate("Printers", "Fetching from %1 failed: %2")
        .arg(printerName, otherFailureText(error));
}

QString timelapseFailureText(const QString& printerName, const QString& cardName,
                             const std::exception& error) {
    // Without this test the exception would reach the general text below, with the card name as
    // its reason, since that is all its what() holds.
    if (const auto* unavailable = dynamic_cast<const printer_jobs::TimelapseUnavailable*>(&error)) {
        if (unavailable->reason() == printer_jobs::TimelapseUnavailable::Reason::recording)
            return QCoreApplication::translate("Printers", "%1 is still being recorded on %2.")
                .arg(cardName, printerName);
        // Reason has two values, so notOnCard is what remains.
        return QCoreApplication::translate("Printers", "%1 is no longer on the card of %2.")
            .arg(cardName, printerName);
    }
    // These texts name just the printer; the card name is not used for them.
    if (const auto* printer = dynamic_cast<const PrinterException*>(&error))
        return printerErrorText(printer->error(), printerName);
    return QCoreApplication::translate("Printers", "%1 from %2 could not be fetched: %3")
        .arg(cardName, printerName, otherFailureText(error));
}

// The reason is what() as it stands, for a PrinterException too: printerErrorText is not used
// here.
QString deleteFailureText(const QString& printerName, const QString& cardName,
                          const std::exception& error) {
    //: %1 is the timelapse's name on the card, %2 the printer, %3 the reason.
    return QCoreApplication::translate("Printers",
                                       "%1 was fetched and repaired, but could not be deleted "
                                       "from %2: %3")
        .arg(cardName, printerName, QString::fromLocal8Bit(error.what()));
}

QString keyNotShownText(const QString& host) {
    return QCoreApplication::translate("Printers",
                                       "The printer at %1 now shows another key than the one "
                                       "you saw. Continue again to see its key.")
        .arg(host);
}

QString accessCodeUnreadableText(const QString& printerName) {
    return QCoreApplication::translate(
               "Printers", "The access code of %1 could not be read from the secret store.")
        .arg(printerName);
}

QString accessCodeNotKeptText() {
    return QCoreApplication::translate("Printers",
                                       "The access code could not be kept in the secret store.");
}

// Names the printer by its host, as keyNotShownText does, where the other texts take a printer
// name.
QString printerNotLearnedText(const QString& host) {
    return QCoreApplication::translate("Printers",
                                       "The key of %1 is not known yet; look the printer up first.")
        .arg(host);
}

} // namespace reelmend
