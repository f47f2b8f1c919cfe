// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/ftps_session.h"

#include "engine/file_io.h"
#include "printer/printer_error.h"

#include <algorithm>
#include <curl/curl.h>
#include <exception>
#include <span>
#include <thread>

namespace reelmend {
namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Where a transfer's bytes go, and what stopped it.
struct Transfer {
    std::string* text = nullptr; // a listing is kept in memory
    int fd = -1;                 // a download is written to a file
    std::uint64_t offset = 0;
    std::uint64_t written = 0;
    const FtpsSession::Progress* progress = nullptr;
    std::exception_ptr failure;
    bool cancelled = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    try {
        if (transfer.text) {
            // A card's listing is small; a server that sends without end is refused.
            if (transfer.text->size() + bytes > 64 * 1024 * 1024) return 0;
            transfer.text->append(data, bytes);
        } else {
            writeAll(transfer.fd, std::span(reinterpret_cast<const std::uint8_t*>(data), bytes));
        }
    } catch (...) {
        transfer.failure = std::current_exception();
        return 0;
    }
    transfer.written += bytes;
    return bytes;
}

int progressed(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.progress && *transfer.progress &&
        !(*transfer.progress)(transfer.offset + transfer.written)) {
        transfer.cancelled = true;
        return 1;
    }
    return 0;
}

PrinterError errorFor(CURLcode code, long response) {
    if (response == 421) return PrinterError::tooManyConnections;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT: return PrinterError::unreachable;
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return PrinterError::keyChanged;
    case CURLE_LOGIN_DENIED: return PrinterError::loginRefused;
    case CURLE_SSL_CONNECT_ERROR: return PrinterError::handshakeFailed;
    case CURLE_ABORTED_BY_CALLBACK: return PrinterError::cancelled;
    default: return PrinterError::transferFailed;
    }
}

} // namespace

struct FtpsSession::Handle {
    std::unique_ptr<CURL, EasyCleanup> easy{curl_easy_init()};
    char errorText[CURL_ERROR_SIZE] = {};
    Transfer transfer;
};

FtpsSession::FtpsSession(Settings settings)
    : settings_(std::move(settings))
    , handle_(std::make_unique<Handle>()) {
    CURL* easy = handle_->easy.get();
    if (!easy) throw PrinterException(PrinterError::transferFailed, "no transfer handle");
    const std::string pin = "sha256//" + settings_.pinnedKeySha256;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handle_->errorText);
    curl_easy_setopt(easy, CURLOPT_USERNAME, "bblp");
    curl_easy_setopt(easy, CURLOPT_PASSWORD, settings_.accessCode.c_str());
    // Trust is the pinned key, checked before the login; the certificate names a serial, not
    // the address, and is signed by no one we know.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, pin.c_str());
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 1L);
    curl_easy_setopt(easy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings_.stallTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024L);
    // The data connection's TLS handshake waits for the command that opens it, and libcurl
    // looks at the control connection meanwhile only when this timer runs out: at its default of
    // 200 ms every listing and download would wait that long. (It is otherwise the delay before
    // trying a host's second address family, which a printer on the local network hardly has.)
    curl_easy_setopt(easy, CURLOPT_HAPPY_EYEBALLS_TIMEOUT_MS, 5L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &handle_->transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progressed);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &handle_->transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftps");
}

FtpsSession::~FtpsSession() = default;

std::string FtpsSession::urlFor(std::string_view path) const {
    const bool ipv6 = settings_.host.find(':') != std::string::npos;
    std::string url = "ftps://" + (ipv6 ? "[" + settings_.host + "]" : settings_.host) + ":" +
                      std::to_string(settings_.port);
    // Each part of the path is escaped, so a name with spaces, '#' or '?' is still one name.
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > at) {
            char* escaped = curl_easy_escape(handle_->easy.get(), path.data() + at,
                                             static_cast<int>(end - at));
            url += escaped ? escaped : "";
            curl_free(escaped);
        }
        if (slash == std::string_view::npos) break;
        url += '/';
        at = slash + 1;
    }
    return url;
}

void FtpsSession::perform(std::string_view what) {
    handle_->errorText[0] = '\0';
    CURLcode code = curl_easy_perform(handle_->easy.get());
    // Printers take one connection per client, and the one that learned the printer's key may
    // not be gone on the printer's side yet: it then refuses, before TLS, with "421". The first
    // connection is tried again for a few seconds.
    for (int retry = 0; !connected_ && retry < 100 && handle_->transfer.written == 0 &&
                        (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_WEIRD_SERVER_REPLY ||
                         code == CURLE_FTP_WEIRD_SERVER_REPLY || code == CURLE_RECV_ERROR);
         ++retry) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        handle_->errorText[0] = '\0';
        code = curl_easy_perform(handle_->easy.get());
    }
    Transfer& transfer = handle_->transfer;
    if (transfer.failure) std::rethrow_exception(transfer.failure);
    if (code == CURLE_OK) {
        connected_ = true;
        return;
    }
    if (transfer.cancelled) throw PrinterException(PrinterError::cancelled);
    long response = 0;
    curl_easy_getinfo(handle_->easy.get(), CURLINFO_RESPONSE_CODE, &response);
    std::string detail = handle_->errorText[0] ? handle_->errorText : curl_easy_strerror(code);
    detail = std::string(what) + ": " + detail;
    throw PrinterException(errorFor(code, response), detail);
}

std::string FtpsSession::list(std::string_view folder) {
    std::string text;
    handle_->transfer = Transfer{};
    handle_->transfer.text = &text;
    CURL* easy = handle_->easy.get();
    std::string url = urlFor(folder);
    if (url.back() != '/') url += '/';
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
    perform("LIST " + std::string(folder));
    return text;
}

std::uint64_t FtpsSession::download(std::string_view path, int fd, std::uint64_t offset,
                                    const Progress& progress) {
    handle_->transfer = Transfer{};
    handle_->transfer.fd = fd;
    handle_->transfer.offset = offset;
    handle_->transfer.progress = &progress;
    CURL* easy = handle_->easy.get();
    const std::string url = urlFor(path);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
    // The listing gave the size, and the download is checked against it; asking again (SIZE)
    // costs a round trip that the printer answers only after the data connection's handshake.
    // A resumed download needs it: without the size libcurl sends no REST.
    curl_easy_setopt(easy, CURLOPT_IGNORE_CONTENT_LENGTH, offset == 0 ? 1L : 0L);
    perform("RETR " + std::string(path));
    curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(0));
    return handle_->transfer.written;
}

void FtpsSession::remove(std::string_view folder, std::string_view name,
                         const std::vector<std::string>& extras) {
    // A command is one line: a path that could end it early and start another is refused.
    const auto oneLine = [](std::string_view text) {
        return text.find_first_of("\r\n") == std::string_view::npos;
    };
    if (!oneLine(name) || !std::all_of(extras.begin(), extras.end(), oneLine))
        throw PrinterException(PrinterError::transferFailed, "a path that is not one line");
    handle_->transfer = Transfer{};
    // The commands run in the folder the address names, as every other path here does.
    curl_slist* commands = curl_slist_append(nullptr, ("DELE " + std::string(name)).c_str());
    // A leading '*' lets the command fail without failing the rest: a thumbnail may be missing.
    for (const std::string& extra : extras)
        commands = curl_slist_append(commands, ("*DELE " + extra).c_str());
    const std::unique_ptr<curl_slist, ListFree> owned(commands);
    CURL* easy = handle_->easy.get();
    std::string url = urlFor(folder);
    if (url.back() != '/') url += '/';
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTQUOTE, commands);
    try {
        perform("DELE " + std::string(name));
    } catch (...) {
        curl_easy_setopt(easy, CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
        throw;
    }
    curl_easy_setopt(easy, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
}

} // namespace reelmend
