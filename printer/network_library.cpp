// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/network_library.h"

#include <csignal>
#include <curl/curl.h>
#include <mosquitto.h>
#include <mutex>

namespace reelmend {

// Runs the set-up inside call_once, so a second caller returns only after SIGPIPE is ignored and
// both libraries have been initialised.
void initialiseNetworkLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::signal(SIGPIPE, SIG_IGN);
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mosquitto_lib_init();
    });
}

} // namespace reelmend
