// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <vector>

namespace reelmend::test {

// Answers open panels from a script, in order, and remembers what each panel was asked to be.
// An empty script answers "cancelled".
class ScriptedDialogs final : public Dialogs {
public:
    std::optional<QList<QUrl>> runOpenPanel(const OpenPanelOptions& options) override {
        shown.push_back(options);
        if (answers.empty()) return std::nullopt;
        const bool confirmed = answers.front().has_value();
        const QList<QUrl> urls = answers.front().value_or(QList<QUrl>{});
        answers.pop_front();
        if (!confirmed) return std::nullopt;
        return urls;
    }

    std::deque<std::optional<QList<QUrl>>> answers;
    std::vector<OpenPanelOptions> shown;
};

} // namespace reelmend::test
