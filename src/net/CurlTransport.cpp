/*
 * Sends HTTP requests through libcurl, many at a time, driven by the frames of the scheduler. Send
 * checks the address, Transfers::Start puts the request into a Transfer and adds its handle to the
 * shared multi handle, and PollUntilIdle advances all of them once per frame. When libcurl reports
 * a handle as finished, Poll takes it out and Complete settles the promise that the sender awaits.
 * A response with an error status still counts as a response; only a failed transfer rejects. Web
 * sockets are left to the dialer.
 */
#include "net/CurlTransport.h"

#include "core/Scheduler.h"
#include "core/SystemCauses.h"
#include "net/CertificateRefusal.h"
#include "net/WebSocket.h"
#include "protocol/WebAddress.h"

#include <curl/curl.h>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

namespace zentara::net {
namespace {

// 64 MiB, or 67,108,864 bytes, for the body of one response.
constexpr size_t MaxResponseBytes = 64 << 20;

/// The outcomes where the server was reached but failed a check of its certificate.
bool IsCertificateRefusal(CURLcode outcome) {
    return outcome == CURLE_PEER_FAILED_VERIFICATION || outcome == CURLE_SSL_ISSUER_ERROR ||
           outcome == CURLE_SSL_PINNEDPUBKEYNOTMATCH || outcome == CURLE_SSL_INVALIDCERTSTATUS;
}

/// The game's words for the outcomes that a player meets most: a server that is off, a name that the network does
/// not know, one that does not answer in time, a connection that breaks off. None for the rest.
std::optional<core::TextPair> CommonOutcomeOf(CURLcode outcome, long systemError) {
    switch (outcome) {
    case CURLE_COULDNT_CONNECT:
        // The system's error number tells more than libcurl's outcome, so it is asked first; the
        // general words follow when it has no common cause.
        if (const auto common =
                core::CommonCauseOf(std::error_code(static_cast<int>(systemError), std::generic_category())))
            return common;
        return core::TextPair{"keine Verbindung möglich", "no connection could be made"};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return core::TextPair(core::UnknownServerNameCause);
    case CURLE_OPERATION_TIMEDOUT: return core::TextPair(core::NoAnswerInTimeCause);
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return core::TextPair(core::BrokenConnectionCause);
    // FailureOf then falls back to the library's words alone.
    default: return std::nullopt;
    }
}

/// The network library's words for an outcome, with the system's for the one call that failed under it, for the log.
/// They name no times or ports, so that a try that fails for the same cause logs the same.
std::string LibraryWordsFor(CURLcode outcome, long systemError) {
    std::string words = curl_easy_strerror(outcome);
    if (systemError != 0)
        words += ": " + std::generic_category().message(static_cast<int>(systemError));
    return words;
}

/// One request, from its start until its promise is kept.
class Transfer {
public:
    // libcurl keeps pointers to this object, its error buffer and the request body, so a Transfer
    // must stay at one address while its handle lives. Transfers therefore holds it by unique_ptr.
    Transfer(HttpRequest request, const std::string& authoritiesFile) : request_(std::move(request)) {
        if (!handle_)
            throw TransportError(
                core::TextPair{"Die Anfrage konnte nicht vorbereitet werden.", "The request could not be prepared."});
        SetDestination(authoritiesFile);
        SetContent();
        // libcurl wants milliseconds as a long: 30 seconds become 30000. It takes 0 as no time
        // limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // else giving up would wait for a stalled name lookup
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_ERRORBUFFER, errorWords_);
    }

    CURL* Handle() const { return handle_.get(); }
    Task<HttpResponse> GetTask() const { return promise_.GetTask(); }

    // Called once per transfer, since it moves the received body out. Certificate failures are
    // tested first, because FailureOf would turn them into a plain TransportError and callers
    // could no longer tell them apart.
    void Complete(CURLcode outcome) {
        if (IsCertificateRefusal(outcome)) {
            promise_.Reject(std::make_exception_ptr(CertificateRefused(WordsFor(outcome))));
            return;
        }
        if (outcome != CURLE_OK) {
            promise_.Reject(std::make_exception_ptr(FailureOf(outcome)));
            return;
        }
        long status = 0;
        const char* redirectUrl = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed here; the target is handed to the caller. The pointer belongs
        // to the handle, so the text is copied into the response.
        curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &redirectUrl);
        promise_.Resolve(HttpResponse{static_cast<int>(status), std::move(received_), redirectUrl ? redirectUrl : ""});
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so the value must already have the type
    // the option expects, such as 1L for a long.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetDestination(const std::string& authoritiesFile) {
        Set(CURLOPT_URL, request_.url.c_str());
        if (protocol::IsLoopback(request_.url))
            Set(CURLOPT_PROXY, ""); // a proxy from the environment would see it in the clear
        if (!authoritiesFile.empty())
            Set(CURLOPT_CAINFO, authoritiesFile.c_str());
    }

    void SetContent() {
        if (!request_.bearerToken.empty()) {
            Set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
            Set(CURLOPT_XOAUTH2_BEARER, request_.bearerToken.c_str());
        }
        if (request_.body) {
            // libcurl does not copy this list; headers_ keeps it alive for the transfer.
            headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
            Set(CURLOPT_HTTPHEADER, headers_.get());
            // Makes the request a POST; without a body it stays a GET. libcurl only keeps the
            // pointer, which request_ keeps valid.
            Set(CURLOPT_POSTFIELDS, request_.body->c_str());
            // With the size given, libcurl does not look for a terminating zero, so a body
            // containing one is sent whole.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        }
    }

    TransportError FailureOf(CURLcode outcome) const {
        long systemError = 0;
        curl_easy_getinfo(Handle(), CURLINFO_OS_ERRNO, &systemError);
        const std::string libraryWords = LibraryWordsFor(outcome, systemError);
        if (std::optional<core::TextPair> common = CommonOutcomeOf(outcome, systemError))
            return {std::move(*common), libraryWords};
        return TransportError(libraryWords);
    }

    /// What the transfer itself said of its failure, which names the check that failed; else the outcome's name.
    std::string WordsFor(CURLcode outcome) const {
        const std::string_view words(errorWords_);
        return words.empty() ? curl_easy_strerror(outcome) : std::string(words);
    }

    // The unnamed parameter is the item size, which libcurl always gives as 1, so count is already
    // in bytes.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // With 67,108,000 bytes received, a further 16,384 would make 67,124,384 and pass the
        // limit. The error ends the transfer, and Complete rejects it.
        if (received.size() + count > MaxResponseBytes)
            return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    std::string received_;
    char errorWords_[CURL_ERROR_SIZE] = {};
    core::Promise<HttpResponse> promise_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers, buffer and body it points to still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

/// The running transfers, and the connections they leave for the next ones.
class CurlTransport::Transfers {
public:
    explicit Transfers(std::string authoritiesFile) : authoritiesFile_(std::move(authoritiesFile)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Transfers() {
        // Handles must leave the multi handle before they are freed, and both must be gone before
        // the global cleanup.
        for (const auto& entry : running_)
            curl_multi_remove_handle(multi_, entry.first);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    bool IsEmpty() const { return running_.empty(); }

    Task<HttpResponse> Start(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>(std::move(request), authoritiesFile_);
        CURL* const handle = transfer->Handle();
        // Taken before the transfer moves into the map below.
        Task<HttpResponse> response = transfer->GetTask();
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK)
            throw TransportError(
                core::TextPair{"Die Anfrage konnte nicht gestartet werden.", "The request could not be started."});
        running_.emplace(handle, std::move(transfer));
        // Starts the work at once instead of at the next frame. Finished transfers are only
        // collected in Poll, so the promise is not settled in here.
        Advance();
        return response;
    }

    void Poll() {
        Advance();
        int queued = 0;
        while (const CURLMsg* finished = curl_multi_info_read(multi_, &queued)) {
            // Copied first, because removing the handle makes the message invalid.
            const CURLcode outcome = finished->data.result;
            // The entry leaves the map before its promise is settled, so running_ is already in
            // order should the waiting code start another request. The extracted node keeps the
            // transfer alive until the end of this round.
            const auto entry = running_.extract(finished->easy_handle);
            curl_multi_remove_handle(multi_, entry.key());
            entry.mapped()->Complete(outcome);
        }
    }

private:
    void Advance() {
        int stillRunning = 0;
        // Does what is possible without waiting for the network and returns.
        curl_multi_perform(multi_, &stillRunning);
    }

    std::string authoritiesFile_;
    CURLM* multi_ = nullptr;
    // Keyed by handle, since that is how libcurl names a finished transfer.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

// Members are initialized in the order of their declaration, so dialer_ must be declared before
// transfers_, which moves the path away.
CurlTransport::CurlTransport(core::Scheduler& scheduler, std::string authoritiesFile)
    : scheduler_(scheduler), dialer_(authoritiesFile),
      transfers_(std::make_unique<Transfers>(std::move(authoritiesFile))) {}

// Defined here, where Transfers is a complete type, as its unique_ptr needs for deletion.
CurlTransport::~CurlTransport() = default;

Task<HttpResponse> CurlTransport::Send(HttpRequest request) {
    if (!protocol::IsSecureOrLoopback(request.url))
        throw TransportError(SecureAddressRequired());
    const Task<HttpResponse> response = transfers_->Start(std::move(request));
    // One loop serves all transfers, and a new one begins only when the last has ended. This must
    // follow Start, since the loop ends at once when nothing is running.
    if (!polling_ || polling_.IsDone())
        polling_ = PollUntilIdle();
    co_return co_await response;
}

std::unique_ptr<WebSocket> CurlTransport::OpenWebSocket(const std::string& url, const std::string& bearerToken) {
    return dialer_.Dial(url, bearerToken);
}

bool CurlTransport::IsIdle() const {
    return transfers_->IsEmpty();
}

Task<> CurlTransport::PollUntilIdle() {
    while (!IsIdle()) {
        // Waiting for a frame between polls hands control back to the game; transfers advance only
        // as long as frames come.
        co_await scheduler_.NextFrame();
        transfers_->Poll();
    }
}

} // namespace zentara::net
