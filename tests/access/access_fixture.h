// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/model_fixture.h"

#include <string>

namespace reelmend::test {

inline LocalFile localFile(const QString& path) {
    return LocalFile(path);
}

// Readable in a failure message, unlike the Qt types themselves.
inline std::string str(const QString& text) {
    return text.toStdString();
}
inline std::string str(const std::optional<LocalFile>& file) {
    return file ? file->path().toStdString() : std::string("(none)");
}

// A model whose every folder access, started anywhere in a test, must have been stopped.
class AccessFixture : public ModelFixture {
protected:
    void TearDown() override { EXPECT_TRUE(folderAccess->balanced()); }

    // The next open panel confirms this one folder.
    void willChoose(const QString& path) {
        dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile(path)});
    }
    void willCancel() { dialogs->answers.push_back(std::nullopt); }

    std::string bannerText() {
        return model().banners().banner() ? str(model().banners().banner()->text) : "";
    }
};

} // namespace reelmend::test
