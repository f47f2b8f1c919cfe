// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace reelmend::test {

// A light palette like a stock desktop's and a dark one with its disabled and link colours, for
// looking at and checking the window in both.
QPalette lightPalette();
QPalette darkPalette();

} // namespace reelmend::test
