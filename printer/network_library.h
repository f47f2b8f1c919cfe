// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace reelmend {

// Sets up libcurl and libmosquitto for the whole program, once however often it is called;
// call it from main() (and the tests) before any other thread starts. Also ignores SIGPIPE: a
// printer that drops a TLS connection mid-write must fail that transfer, not end the program.
void initialiseNetworkLibraries();

} // namespace reelmend
