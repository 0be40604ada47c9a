/*
 * Checks over real local sockets what a player is told when a server stalls, refuses, hangs up or
 * shows a certificate that does not fit, and how a device keeps its secrets on disk. Small ports
 * act out the bad servers, those that speak from a thread of their own, while a test server gives
 * the regular answers. Requests and the remote calls built on them share an HTTP transport;
 * WebSockets are dialled separately and must be polled until they close. The current language
 * outlives a test, so tests that change it end by setting English.
 */
#include "net/CertificateRefusal.h"
#include "net/WebSocket.h"
#include "net/WebSocketDialer.h"
#include "support/backend/SelfSignedCertificate.h"
#include "support/backend/TestServer.h"
#include "support/core/LogCapture.h"

#include <arpa/inet.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zentara::net {
namespace {

using protocol::FailureReason;

/// A port that accepts connections and never says a word.
class SilentPort {
public:
    // The port field stays zero, so the system picks a free port and getsockname writes it back
    // for the url. socket_ is already open, because its default initializer runs before this body.
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(socket_, generic, length) | ::listen(socket_, 1) | ::getsockname(socket_, generic, &length),
                  0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentPort() { ::close(socket_); }

    std::string url;

protected:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// A port that gives one connection the same answer, whatever it asks, and hangs up.
class AnsweringPort : public SilentPort {
public:
    // The base is complete before thread_ starts, so the thread finds a listening socket. It has
    // its own copy of the answer but uses this, so the object must outlive it.
    explicit AnsweringPort(std::string answer) : thread_([this, answer = std::move(answer)] { Answer(answer); }) {}
    // Joins before the base destructor closes socket_, which the thread may still be polling. If
    // no client ever connects, this lasts until the poll gives up after ten seconds.
    ~AnsweringPort() { thread_.join(); }

private:
    static constexpr int PatienceMilliseconds = 10'000;

    void Answer(const std::string& answer) const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        // Without this wait accept would block for good when no client comes, and so would the
        // join in the destructor. Only 1 means that a connection is ready.
        if (::poll(&waiting, 1, PatienceMilliseconds) != 1)
            return;
        const int connection = ::accept(socket_, nullptr, nullptr);
        const timeval patience{.tv_sec = PatienceMilliseconds / 1000};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        char bytes[4096];
        // Reads until the blank line that ends the request headers, which may arrive in pieces.
        // The count starts at 1 just to enter the loop; a hang-up (0) or a timeout (-1) ends it.
        for (ssize_t count = 1; count > 0 && request.find("\r\n\r\n") == std::string::npos;) {
            count = ::recv(connection, bytes, sizeof bytes, 0);
            // A count of -1 would turn into a huge size in append; the maximum makes it 0.
            request.append(bytes, std::max<ssize_t>(count, 0));
        }
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::thread thread_;
};

/// A port that takes one WebSocket and closes it at once with a code and a reason.
class ClosingPort : public SilentPort {
public:
    explicit ClosingPort(boost::beast::websocket::close_reason reason)
        : thread_([this, reason = std::move(reason)] { Close(reason); }) {}
    ~ClosingPort() { thread_.join(); }

private:
    static constexpr int PatienceMilliseconds = 10'000;

    void Close(const boost::beast::websocket::close_reason& reason) const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        if (::poll(&waiting, 1, PatienceMilliseconds) != 1)
            return;
        const int accepted = ::accept(socket_, nullptr, nullptr);
        const timeval patience{.tv_sec = PatienceMilliseconds / 1000};
        ::setsockopt(accepted, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        boost::asio::io_context io;
        // The stream takes over the accepted descriptor and closes it on leaving the scope, so
        // there is no ::close here. io comes first because the socket needs it until it is
        // destroyed.
        boost::beast::websocket::stream<boost::asio::ip::tcp::socket> stream(
            boost::asio::ip::tcp::socket(io, boost::asio::ip::tcp::v4(), accepted));
        boost::system::error_code error;
        // Answers the upgrade request. The close that follows sends its frame and then waits for
        // the client's own, so the client has to keep calling Receive.
        stream.accept(error);
        if (!error)
            stream.close(reason, error);
    }

    std::thread thread_;
};

TEST(TransportTest, AStalledServerFailsTheRequestAndHoldsUpNoOther) {
    support::TestServer server;
    // The system completes the TCP connection from the listen queue although nothing calls accept,
    // so a client connects and then waits for an answer that never comes.
    const SilentPort silent;
    // Stays pending to the end of the test. Another request must get through beside it, and a
    // second one to the same port must hit its own limit of 0.05 seconds.
    const Task<HttpResponse> stalled = server.Transport().Send({.url = silent.url, .timeoutSeconds = 600});
    EXPECT_TRUE(server.Await(server.Transport().Send({.url = server.Address().url + "/sign-in"})).IsSuccess());
    const TransportError late =
        server.FailureOf<TransportError>(server.Transport().Send({.url = silent.url, .timeoutSeconds = 0.05}));
    EXPECT_EQ(late.Message(), core::TextPair("es kam keine Antwort in der Zeit", "no answer came in time"));
    EXPECT_NE(std::string(late.what()).find("Timeout was reached"), std::string::npos)
        << "the library's words are logged";
    EXPECT_FALSE(stalled.IsDone());
}

TEST(TransportTest, NothingIsSentInTheClearToAnotherMachine) {
    support::TestServer server;
    RemoteFunctions remote(server.Transport(), "http://192.0.2.1");
    // The address is from a block reserved for documentation. The call is not awaited: it must
    // have failed by the time it returns, and the idle transport shows that no request is under
    // way.
    const Task<> call = remote.Call("GetKickstarterCredits");
    EXPECT_TRUE(call.HasFailed());
    EXPECT_TRUE(server.Transport().IsIdle());
}

TEST(TransportTest, HttpsNeedsATrustedCertificateForThatHost) {
    const support::LogCapture log;
    const support::SelfSignedCertificate certificate;
    support::TestServer server({.listen = certificate.Listen()});
    const std::string url = server.Address().url;
    ASSERT_TRUE(url.starts_with("https://"));

    // Built without the certificate, so the self-signed one is unknown to it. server.Transport()
    // accepts it, as the last expectation shows.
    CurlTransport distrustful(server.Scheduler());
    server.FailureOf<TransportError>(distrustful.Send({.url = url}));
    // Cuts at the last colon, since the first belongs to the scheme: a url ending in :4433 gives
    // localhost:4433, the same server under a name that the certificate does not cover.
    const std::string otherHost = "https://localhost" + url.substr(url.rfind(':'));
    server.FailureOf<TransportError>(server.Transport().Send({.url = otherHost}));
    support::TestPlayer& ann = server.AddPlayer("Ann");
    EXPECT_EQ(ann.services.profile.DisplayName(), "Ann");

    // Uses Ann's session token throughout, so that a failure comes from the connection and not
    // from the sign-in. The inner Await yields the session, the outer one waits until it is left.
    const auto createSession = [&](HttpTransport& transport, const std::string& address) {
        RemoteFunctions remote(transport, address);
        remote.SetSessionToken(ann.services.remote.SessionToken());
        SessionService sessions(transport, remote, server.Scheduler(), server.Clock(), ann.random);
        server.Await(server.Await(sessions.CreateAsync())->LeaveAsync());
    };
    EXPECT_THROW(createSession(distrustful, url), SessionError);
    EXPECT_THROW(createSession(server.Transport(), otherHost), SessionError);
    EXPECT_NO_THROW(createSession(server.Transport(), url));
}

/// Dials until the socket closes, or gives up after a long while.
void AwaitClose(WebSocket& socket) {
    // Passing the limit ends the wait quietly; a socket that never closes is caught by the
    // caller's expectations.
    const double deadline = core::MonotonicSeconds() + 10;
    while (socket.GetState() != WebSocket::State::Closed && core::MonotonicSeconds() < deadline) {
        socket.Receive();
        ::usleep(100);
    }
}

TEST(TransportTest, ARefusedCertificateIsSaidAsSuchInTheTlsLibrarysWordsForTheCheck) {
    const support::SelfSignedCertificate certificate;
    support::TestServer server({.listen = certificate.Listen()});
    const std::string url = server.Address().url;
    const std::string otherHost = "https://localhost" + url.substr(url.rfind(':'));
    CurlTransport distrustful(server.Scheduler());
    // The check is given twice because requests and dials word the same failure differently. The
    // second row hands the dialer the certificate as an authority, so only the host name is left
    // to fail.
    const struct {
        HttpTransport& transport;
        std::string authorities;
        std::string url;
        std::string requestCheck;
        std::string dialCheck;
    } cases[] = {
        {distrustful, "", url, "SSL certificate problem: self-signed certificate", "self-signed certificate"},
        {server.Transport(), certificate.CertificateFile(), otherHost,
         "SSL: no alternative certificate subject name matches target host name 'localhost'", "hostname mismatch"},
    };
    for (const auto& each : cases) {
        const CertificateRefused request = server.FailureOf<CertificateRefused>(each.transport.Send({.url = each.url}));
        EXPECT_EQ(request.Check(), each.requestCheck);

        RemoteFunctions remote(each.transport, each.url);
        const protocol::RemoteCallError call = server.FailureOf(remote.Call("GetKickstarterCredits"));
        EXPECT_EQ(call.Reason(), FailureReason::NoInternetConnection)
            << "callers that tell reasons apart see no server";
        EXPECT_EQ(call.what(), "The server's certificate cannot be verified: " + each.requestCheck);

        WebSocketDialer dialer(each.authorities);
        const std::unique_ptr<WebSocket> socket = dialer.Dial(each.url + std::string(protocol::RelayPath), "token");
        AwaitClose(*socket);
        EXPECT_EQ(socket->Failure().english, "The server's certificate cannot be verified: " + each.dialCheck);
        EXPECT_TRUE(socket->WasRefused()) << "dialling again finds the same certificate";
    }
}

TEST(TransportTest, AnUpgradeTurnedAwayForGoodIsARefusalInTheServersWords) {
    using protocol::RemoteCallError;
    const auto failure = [](FailureReason reason, const char* message) {
        return server::FailureResponse(RemoteCallError(reason, message)).body;
    };
    // german must be declared after failure, from which it takes its default. The 401 row leaves
    // it out and so expects "You are not signed in." in both languages.
    struct Case {
        int status;
        std::string body;
        std::string failure;
        bool isRefusal;
        /// The game's own words for what is not our server's, in German; the server's words stay as they came.
        std::string german = failure;
    };
    // A failure body written by the server supplies the text; a foreign page gives way to the
    // game's words with the HTTP code. Only 401 and 403 count as refusals here.
    const Case cases[] = {
        {401, failure(FailureReason::AccessTokenMissing, "You are not signed in."), "You are not signed in.", true},
        {403, "<html>Forbidden</html>", "The server refused the connection (HTTP 403).", true,
         "Der Server hat die Verbindung abgelehnt (HTTP 403)."},
        {503, failure(FailureReason::ServiceUnavailable, "The server is busy. Please try again."),
         "The server is busy. Please try again.", false},
        {429, failure(FailureReason::TooManyRequests, "Slow down."), "Slow down.", false},
        {502, "", "The server is unavailable (HTTP 502).", false, "Der Server ist nicht verfügbar (HTTP 502)."},
    };
    WebSocketDialer dialer("");
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
        Localization::SetCurrent(language);
        for (const auto& [status, body, english, isRefusal, german] : cases) {
            // Each dial needs a new port, since one serves a single connection. size() counts
            // bytes, as Content-Length requires.
            const AnsweringPort port(fmt::format("HTTP/1.1 {} No\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                 status, body.size(), body));
            const std::unique_ptr<WebSocket> socket = dialer.Dial(port.url + std::string(protocol::RelayPath), "token");
            AwaitClose(*socket);
            EXPECT_EQ(socket->Failure().Text(), Localization::IsGerman() ? german : english) << status;
            EXPECT_EQ(socket->WasRefused(), isRefusal) << status;
        }
    }
    Localization::SetCurrent(GameLanguage::English);
}

TEST(TransportTest, ARelayOnAClosedPortIsARefusalInTheGamesWordsWithTheSystemsInTheLog) {
    const support::LogCapture log;
    // The port closes its socket when the lambda returns, so the url names a port that was free a
    // moment ago and on which nothing listens.
    const std::string closedPort = [] {
        const SilentPort port;
        return port.url;
    }();
    WebSocketDialer dialer("");
    const std::unique_ptr<WebSocket> socket = dialer.Dial(closedPort + std::string(protocol::RelayPath), "token");
    AwaitClose(*socket);
    EXPECT_EQ(socket->Failure(), core::TextPair("die Verbindung wurde abgewiesen", "the connection was refused"));
    EXPECT_FALSE(socket->WasRefused()) << "no server was reached to refuse it";
    EXPECT_TRUE(log.Contains("Connection refused")) << log.Text();

    // One that hangs up without an answer has broken the connection off, in the game's words too.
    const AnsweringPort hangingUp("");
    const std::unique_ptr<WebSocket> cut = dialer.Dial(hangingUp.url + std::string(protocol::RelayPath), "token");
    AwaitClose(*cut);
    EXPECT_EQ(cut->Failure(), core::TextPair("die Verbindung ist abgebrochen", "the connection broke off"));
}

TEST(TransportTest, TheServersCloseIsHeardWithItsCodeAndSaidInTheGamesWordsWithItsReasonInTheLog) {
    const core::TextPair busy{"Der Server ist ausgelastet und hat die Verbindung getrennt.",
                              "The server is busy and closed the connection."};
    const core::TextPair closed{"Der Server hat die Verbindung getrennt.", "The server closed the connection."};
    struct Case {
        uint16_t code;
        std::string reason;
        core::TextPair failure;
    };
    // The two codes that IsShedding accepts expect the busy text, 1001 and 1011 the general one.
    // The reason sent with the code is looked for in the log alone.
    const Case cases[] = {
        {protocol::ShortOfMemoryCloseCode, "The server is short of memory. Please try again.", busy},
        {protocol::LeftUnreadCloseCode, "What the server sent was left unread.", busy},
        {1001, "Going away.", closed},
        {1011, "", closed},
    };
    support::LogCapture log;
    WebSocketDialer dialer("");
    for (const auto& [code, reason, failure] : cases) {
        const ClosingPort port({static_cast<boost::beast::websocket::close_code>(code), reason});
        const std::unique_ptr<WebSocket> socket = dialer.Dial(port.url + std::string(protocol::RelayPath), "token");
        AwaitClose(*socket);
        EXPECT_EQ(socket->CloseCode(), code);
        EXPECT_EQ(socket->Failure(), failure) << code;
        EXPECT_FALSE(socket->WasRefused()) << code;
        EXPECT_EQ(protocol::IsShedding(socket->CloseCode()), failure == busy) << code;
        EXPECT_TRUE(log.Contains(fmt::format("({}): {}", code, reason))) << code;
    }
}

TEST(RemoteFunctionsTest, EveryFailureHasAReason) {
    support::TestServer server;
    support::FaultyTransport transport(server.Transport());
    RemoteFunctions remote(transport, server.Address().url + "/");
    const auto reasonOf = [&](const char* function) {
        return server.FailureOf(remote.Call<protocol::PlayerInfo>(function)).Reason();
    };
    // AnswerNext sets the answer for the named function. The last two functions have none set, and
    // their reasons come from the test server.
    transport.AnswerNext("Proxied", {502, "<html>Bad Gateway</html>"});
    // Valid JSON with status 200, but PlayerId is a number where a text is expected, so it is the
    // reading of the answer that fails.
    transport.AnswerNext("Garbled", {200, R"({"PlayerId":7})"});

    EXPECT_EQ(reasonOf("Proxied"), FailureReason::ServiceUnavailable);
    EXPECT_EQ(reasonOf("Garbled"), FailureReason::Unknown);
    EXPECT_EQ(reasonOf("NoSuchFunction"), FailureReason::NotFound);
    EXPECT_EQ(reasonOf("GetPlayerProfile"), FailureReason::AccessTokenMissing);
}

/// Where no answer of the server says why a call failed, the game says it, in both languages, and the screen picks.
/// The network library's words for the cause go to the log.
TEST(RemoteFunctionsTest, TheGamesOwnReasonsAreInBothLanguagesAndTheServersAsTheyCame) {
    support::TestServer server;
    support::FaultyTransport transport(server.Transport());
    RemoteFunctions remote(transport, server.Address().url);
    RemoteFunctions elsewhere(transport, "http://192.0.2.1");
    const std::string closedPort = [] {
        const SilentPort port;
        return port.url;
    }();
    RemoteFunctions closed(server.Transport(), closedPort);
    transport.AnswerNext("Proxied", {502, "<html>Bad Gateway</html>"});
    transport.AnswerNext("Garbled", {200, R"({"PlayerId":7})"});
    transport.AnswerNext("NotJson", {200, "{not json"});
    const struct {
        RemoteFunctions& remote;
        const char* function;
        std::string_view german;
        std::string_view english;
        std::string_view logged;
    } cases[] = {
        {remote, "Proxied", "Der Server ist nicht verfügbar (HTTP 502).", "The server is unavailable (HTTP 502).", ""},
        {remote, "Garbled", "Die Antwort des Servers lässt sich nicht lesen.", "The server's answer cannot be read.",
         "PlayerId: expected a text"},
        {remote, "NotJson", "Die Antwort des Servers lässt sich nicht lesen.", "The server's answer cannot be read.",
         "invalid JSON"},
        {closed, "GetPlayerInfo", "Der Server ist nicht erreichbar: die Verbindung wurde abgewiesen",
         "The server cannot be reached: the connection was refused", "Couldn't connect to server: Connection refused"},
        {elsewhere, "GetPlayerInfo",
         "Der Server ist nicht erreichbar: Die Adresse muss HTTPS verwenden oder auf diesen Rechner zeigen.",
         "The server cannot be reached: The address must use HTTPS or name this machine.", ""},
    };
    for (const auto& each : cases) {
        const protocol::RemoteCallError error = server.FailureOf(each.remote.Call<protocol::PlayerInfo>(each.function));
        const core::TextPair message = core::MessageOf(error);
        EXPECT_EQ(message.german, each.german);
        EXPECT_EQ(message.english, each.english);
        EXPECT_FALSE(message.onlyIn) << message.english;
        const std::string logged = error.what();
        // what() puts the English text first and the cause, where there is one, after it.
        EXPECT_TRUE(logged.starts_with(message.english)) << "the log has the English words: " << logged;
        EXPECT_NE(logged.find(each.logged), std::string::npos) << logged;
        for (const GameLanguage language : {GameLanguage::German, GameLanguage::English}) {
            Localization::SetCurrent(language);
            EXPECT_EQ(core::MessageTextOf(error), Localization::IsGerman() ? message.german : message.english);
        }
    }
    Localization::SetCurrent(GameLanguage::English);

    // The server's own words are its language's, and so is a line that gives them.
    const protocol::RemoteCallError refusal = server.FailureOf(remote.Call<protocol::PlayerInfo>("GetPlayerProfile"));
    EXPECT_EQ(core::MessageOf(refusal), core::TextPair::Untranslated("You are not signed in."));
    // The prefix is offered in both languages, but the message is English only, so "Reason: " is
    // chosen and the line is not mixed.
    EXPECT_EQ(core::Prefixed({"Grund: ", "Reason: "}, core::MessageOf(refusal)),
              core::TextPair::Untranslated("Reason: You are not signed in."));
}

TEST(DeviceSecretsTest, EachServerAndProfileHasItsOwnInOwnerOnlyFiles) {
    const support::TempFolder folder;
    // Builds a new DeviceSecrets on each call, so a value that two calls agree on was not merely
    // kept in one object.
    const auto secrets = [&](const std::string& url, const std::string& profile) {
        return DeviceSecrets({folder / "data", folder / "config", profile}, {url});
    };
    // A trailing slash does not make another server, and the profile plays no part in the device
    // id, only in the cached session below.
    EXPECT_EQ(secrets("https://a.test", "").DeviceId(), secrets("https://a.test/", "other").DeviceId());
    EXPECT_NE(secrets("https://a.test", "").DeviceId(), secrets("https://b.test", "").DeviceId());

    // As a profile name, this points by its path steps at device-id in the config folder. It must
    // still work as a plain name, with the token read back under it.
    const std::string escaping = "../../config/device-id";
    const std::string token(64, 'a');
    secrets("https://a.test", escaping).CacheSession(token);
    EXPECT_EQ(secrets("https://a.test", escaping).CachedSession(), token);
    EXPECT_FALSE(secrets("https://b.test", escaping).CachedSession());
    EXPECT_FALSE(secrets("https://a.test", "").CachedSession());

    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        using std::filesystem::perms;
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write) << entry;
        }
    }
    // Ids for two servers and one cached session leave two files, so the ids do not take one each.
    // A token written over the id's file would leave one.
    EXPECT_EQ(files, 2);
}

TEST(DeviceSecretsTest, AnIdThatCannotBeReadOrMadeIsAFailure) {
    const support::TempFolder folder;
    // The file exists but holds no usable id. DeviceId must report that and not quietly replace it
    // with a new one.
    core::ReplaceFile(folder / "device-id", "");
    EXPECT_THROW(DeviceSecrets({.configFolder = folder.Path()}, {}).DeviceId(), core::FileError);
    // Here device-id is a file, so no folder can be made below it and a new id has nowhere to be
    // stored.
    EXPECT_THROW(DeviceSecrets({.configFolder = folder / "device-id" / "below"}, {}).DeviceId(), core::FileError);
}

} // namespace
} // namespace zentara::net
