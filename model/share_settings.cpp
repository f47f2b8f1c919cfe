// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_settings.h"

#include "platform/preference_keys.h"

#include <QSettings>

namespace reelmend {

// Each value replaces its default only when it converts to a number, which ok reports afresh for
// each key.
ShareOptions loadShareOptions(const QSettings& settings) {
    ShareOptions options;
    bool ok = false;
    // A stored 0 stands for no length and becomes nullopt; 30 becomes a length of 30 seconds.
    if (const int seconds = settings.value(QLatin1String(preference_keys::shareLength)).toInt(&ok);
        ok)
        options.lengthSeconds = seconds == 0 ? std::nullopt : std::optional(seconds);
    if (const double hold = settings.value(QLatin1String(preference_keys::shareHold)).toDouble(&ok);
        ok)
        options.holdSeconds = hold;
    if (const int height = settings.value(QLatin1String(preference_keys::shareHeight)).toInt(&ok);
        ok)
        options.maxHeight = height;
    // The options are checked as a whole, so one value out of range resets all three.
    return validShareOptions(options) ? options : ShareOptions{};
}

void saveShareOptions(QSettings& settings, const ShareOptions& options) {
    // Writes nullopt as 0, the form loadShareOptions turns back.
    settings.setValue(QLatin1String(preference_keys::shareLength),
                      options.lengthSeconds.value_or(0));
    settings.setValue(QLatin1String(preference_keys::shareHold), options.holdSeconds);
    settings.setValue(QLatin1String(preference_keys::shareHeight), options.maxHeight);
}

} // namespace reelmend
