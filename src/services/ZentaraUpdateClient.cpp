/*
 * Looks up a version manifest over HTTP and compares its version with that of the application. The
 * constructor starts one task, which finds the manifest address, fetches the document through
 * checked redirects and stores the manifest if it is newer. The fetch runs beside a frame loop
 * that gives up at a deadline, while a separate delay sets the shortest time the check is shown.
 * Only after both does the checking flag fall, and the stored manifest then decides whether the
 * game stays blocked.
 */
#include "services/ZentaraUpdateClient.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "net/HttpTransport.h"
#include "protocol/WebAddress.h"

#include <algorithm>

namespace zentara::services {
namespace {

constexpr int MaxRedirects = 5;

/// After the check's own deadline, which is the one that gets reported.
constexpr double RequestTimeoutSeconds = ZentaraUpdateClient::CheckTimeoutSeconds + 1;

struct UpdateConfig {
    std::string versionManifestUrl;
};
ZENTARA_RECORD(UpdateConfig, versionManifestUrl)

int NumericPrefix(std::string_view value) {
    const std::string_view digits = value.substr(0, value.find_first_not_of("0123456789"));
    return digits.empty() ? 0 : core::ParseInt(digits).value_or(std::numeric_limits<int>::max());
}

// Breaks a version into numbers, so " v1.10 " becomes 1 and 10.
std::vector<int> NumbersOf(std::string_view version) {
    std::string text = core::Trim(version);
    text.erase(0, text.find_first_not_of("vV"));
    std::vector<int> numbers;
    for (const std::string& piece : core::Split(text, '.'))
        numbers.push_back(NumericPrefix(piece));
    return numbers;
}

} // namespace

ZentaraUpdateClient::ZentaraUpdateClient(UpdateCheckOptions options, net::HttpTransport& transport,
                                         core::Scheduler& scheduler, const core::Clock& clock)
    : options_(std::move(options)), transport_(transport), scheduler_(scheduler), clock_(clock) {
    // Comes last, when every member the task uses has been set up.
    tasks_.Spawn(Run());
}

// Downloads nothing itself and leaves the stored manifest in place, so the game stays blocked. The
// openWebsite callback must be set, since calling an empty std::function throws.
void ZentaraUpdateClient::BeginUpdate() {
    options_.openWebsite();
    status_ = T("Bitte die neue APK auf der Webseite herunterladen und installieren.",
                "Please download and install the new APK from the website.");
}

int ZentaraUpdateClient::CompareVersions(std::string_view left, std::string_view right) {
    std::vector<int> leftNumbers = NumbersOf(left);
    std::vector<int> rightNumbers = NumbersOf(right);
    const size_t length = std::max(leftNumbers.size(), rightNumbers.size());
    // The shorter version is filled up with zeros, which makes "1.2" equal to "1.2.0". Vectors
    // then compare number by number from the left, so 1.2 is below 1.10.
    leftNumbers.resize(length);
    rightNumbers.resize(length);
    if (leftNumbers == rightNumbers)
        return 0;
    return leftNumbers < rightNumbers ? -1 : 1;
}

std::string ZentaraUpdateClient::FormatReleaseNotes(const std::vector<std::string>& notes) {
    if (notes.empty())
        return T("Keine Release Notes verfügbar.", "No release notes available.");
    // Join puts bullets between the notes, so the first one needs its own.
    return "• " + core::Join(notes, "\n\n• ");
}

Task<> ZentaraUpdateClient::Run() {
    // Started before the check so that both run at once: a check of one second is shown for 2.5
    // seconds, one of four seconds for four.
    const Task<> minimumDisplay = scheduler_.Delay(MinimumCheckDisplaySeconds);
    try {
        co_await CheckForUpdate();
    } catch (const std::exception& error) {
        Log::Warning("Zentara update check could not start: {}", error.what());
    }
    co_await minimumDisplay;
    // Reached after a failed check too, because the exceptions are caught above; otherwise the
    // game would stay blocked.
    checking_ = false;
}

Task<> ZentaraUpdateClient::CheckForUpdate() {
    const std::optional<std::string> url = ManifestUrl();
    if (!url)
        co_return;

    // Counted from the first frame: the time the game took to load is not the network's fault.
    const Task<net::HttpResponse> fetching = FetchFollowingRedirects(*url);
    co_await scheduler_.NextFrame();
    // Covers the whole chain of redirects, whereas the request timeout applies to each request.
    // The warning below spells out the six seconds, so change it together with
    // CheckTimeoutSeconds.
    const double deadline = clock_.UnscaledTime() + CheckTimeoutSeconds;
    while (!fetching.IsDone() && clock_.UnscaledTime() < deadline)
        co_await scheduler_.NextFrame();

    if (fetching.IsDone())
        ReadManifest(fetching);
    else
        Log::Warning("Zentara update check timed out after six seconds; starting game.");
}

std::optional<std::string> ZentaraUpdateClient::ManifestUrl() const {
    if (!options_.configuration)
        return std::nullopt;
    UpdateConfig config;
    try {
        // Read even when the command line supplies the address, so an invalid configuration stops
        // the check in that case too.
        config = core::FromJson<UpdateConfig>(*options_.configuration);
    } catch (const core::JsonError& error) {
        Log::Warning("Zentara update configuration is invalid: {}", error.what());
        return std::nullopt;
    }

    const std::string url =
        core::Trim(core::IsBlank(options_.manifestUrl) ? config.versionManifestUrl : options_.manifestUrl);
    // An empty address or the reserved example.invalid host means that no manifest is set up,
    // which is not worth a warning.
    if (url.empty() || core::Contains(url, "example.invalid"))
        return std::nullopt;
    if (!protocol::IsSecureOrLoopback(url)) {
        Log::Warning("Zentara update manifest URL is invalid.");
        return std::nullopt;
    }
    return url;
}

Task<net::HttpResponse> ZentaraUpdateClient::FetchFollowingRedirects(std::string url) {
    // The first request plus five redirects makes at most six requests.
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
        const net::HttpRequest request{.url = url, .timeoutSeconds = RequestTimeoutSeconds};
        const net::HttpResponse response = co_await transport_.Send(request);
        if (response.IsSuccess())
            co_return response;
        if (response.redirectUrl.empty())
            throw net::TransportError(fmt::format("HTTP {}", response.status));
        // Each target is checked before it is requested, so a redirect can't lead round the rule
        // that ManifestUrl applies to the first address.
        if (!protocol::IsSecureOrLoopback(response.redirectUrl))
            throw net::TransportError("Redirected to an insecure address.");
        url = response.redirectUrl;
    }
    throw net::TransportError("Too many redirects.");
}

void ZentaraUpdateClient::ReadManifest(const Task<net::HttpResponse>& fetched) {
    try {
        // Result() also brings out an exception from the fetch, which is why transport errors are
        // caught here.
        const auto manifest = core::FromJson<VersionManifest>(fetched.Result().body);
        if (CompareVersions(options_.applicationVersion, manifest.version) < 0)
            update_ = manifest;
    } catch (const net::TransportError& error) {
        Log::Warning("Zentara update check failed: {}", error.what());
    } catch (const core::JsonError& error) {
        Log::Warning("Zentara version manifest is invalid: {}", error.what());
    }
}

} // namespace zentara::services
