// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace reelmend {

// Whether an address may be handed to the browser: https with a host, or http to this machine
// (a local test server). Addresses can come from a config file or a downloaded manifest, so
// nothing else (a local file, a program, a script) is ever opened as a web page.
bool isOpenableWebAddress(const QUrl& url);

} // namespace reelmend
