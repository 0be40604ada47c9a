#pragma once

#include "core/BuildInfo.h"
#include "core/Record.h"
#include "core/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::core {
class Clock;
class Scheduler;
} // namespace zentara::core

namespace zentara::net {
class HttpTransport;
struct HttpResponse;
} // namespace zentara::net

namespace zentara::services {

/// The document at the manifest address, as far as the game reads it.
struct VersionManifest {
    std::string version;
    std::vector<std::string> releaseNotes;
};
ZENTARA_RECORD(VersionManifest, version, releaseNotes)

struct UpdateCheckOptions {
    /// The text of the resource ZentaraUpdateClient::ConfigResource. Without it nothing is checked.
    std::optional<std::string> configuration;
    /// From the command line; goes before the configured address.
    std::string manifestUrl;
    std::string applicationVersion = std::string(core::ApplicationVersion());
    /// Shows the product's web site, where updates are downloaded.
    std::function<void()> openWebsite;
};

/// The check for a newer version, which begins at construction. It blocks the game while it runs, and for good when
/// there is a newer version. Whatever goes wrong is logged and lets the game start.
class ZentaraUpdateClient {
public:
    static constexpr std::string_view ConfigResource = "ZentaraUpdateConfig";
    static constexpr double CheckTimeoutSeconds = 6;
    static constexpr double MinimumCheckDisplaySeconds = 2.5;

    ZentaraUpdateClient(UpdateCheckOptions options, net::HttpTransport& transport, core::Scheduler& scheduler,
                        const core::Clock& clock);

    bool IsChecking() const { return checking_; }
    bool BlocksGame() const { return checking_ || update_.has_value(); }

    /// The newer version, once the check is over and its notice is due; else null.
    const VersionManifest* Notice() const { return !checking_ && update_ ? &*update_ : nullptr; }
    /// The notice's status line; empty before BeginUpdate.
    const std::string& Status() const { return status_; }
    void BeginUpdate();

    /// -1, 0 or 1, comparing the numbers between the points: "1.2" is below "v1.10".
    static int CompareVersions(std::string_view left, std::string_view right);
    static std::string FormatReleaseNotes(const std::vector<std::string>& notes);

private:
    Task<> Run();
    Task<> CheckForUpdate();
    std::optional<std::string> ManifestUrl() const;
    Task<net::HttpResponse> FetchFollowingRedirects(std::string url);
    void ReadManifest(const Task<net::HttpResponse>& fetched);

    UpdateCheckOptions options_;
    net::HttpTransport& transport_;
    core::Scheduler& scheduler_;
    const core::Clock& clock_;
    bool checking_ = true;
    std::optional<VersionManifest> update_;
    std::string status_;
    core::TaskScope tasks_;
};

} // namespace zentara::services
