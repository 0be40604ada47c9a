#include "net/DeviceSecrets.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "protocol/Secrets.h"

#include <cstdio>
#include <fcntl.h>

namespace zentara::net {
namespace {

constexpr size_t MaxSecretFileBytes = 1024;

/// The built-in server has a new port at every start.
std::string NameOf(const protocol::ServerAddress& server) {
    if (server.IsBuiltIn())
        return "built-in";
    return server.url.substr(0, server.url.find_last_not_of('/') + 1);
}

std::string ReadSecret(const core::Path& file) {
    std::string secret = core::Trim(core::ReadFile(file, MaxSecretFileBytes));
    if (!protocol::IsSecret(secret))
        throw core::FileError(file.string() + " is damaged.");
    return secret;
}

/// Of two games that start at once, the second must not replace the id that the first is already using. A failure
/// names the file that is needed, not the draft beside it: that one has a new name at each try, and a try that fails
/// for the same cause must say the same.
void CreateSecretOnce(const core::Path& file) {
    const core::Path draft = file.string() + "." + protocol::NewSecret();
    try {
        core::ReplaceFile(draft, protocol::NewSecret(), core::FileAccess::OwnerOnly);
    } catch (const core::FileError& error) {
        const std::error_code cause = error.Code();
        if (cause)
            throw core::FileError::Of(file, cause);
        throw core::FileError(
            core::TextPair::Format("{}: lässt sich nicht anlegen", "{}: cannot be made", file.string()), cause);
    }
    std::error_code ignored;
    if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0)
        std::filesystem::create_hard_link(draft, file, ignored); // for network file systems, which lack that flag
    std::filesystem::remove(draft, ignored);
}

} // namespace

DeviceSecrets::DeviceSecrets(DeviceSettings settings, const protocol::ServerAddress& server)
    : settings_(std::move(settings)), serverName_(NameOf(server)) {}

std::string DeviceSecrets::DeviceId() const {
    const core::Path file = core::Path(settings_.configFolder) / "device-id";
    if (!core::FileExists(file))
        CreateSecretOnce(file);
    try {
        return protocol::Sha256Hex(ReadSecret(file) + "|" + serverName_);
    } catch (const core::FileError& error) {
        throw DeviceIdUnreadable(file.string(), error.what());
    }
}

std::optional<std::string> DeviceSecrets::CachedSession() const {
    try {
        return ReadSecret(SessionFile());
    } catch (const core::FileError&) {
        return std::nullopt;
    }
}

void DeviceSecrets::CacheSession(const std::string& token) const {
    try {
        core::ReplaceFile(SessionFile(), token, core::FileAccess::OwnerOnly);
    } catch (const core::FileError& error) {
        Log::Warning("[AUTH] The session could not be cached: {}", error.what());
    }
}

void DeviceSecrets::ForgetSession() const {
    std::error_code ignored;
    std::filesystem::remove(SessionFile(), ignored);
}

std::string DeviceSecrets::SessionFile() const {
    return core::Path(settings_.dataFolder) / "sessions" / protocol::Sha256Hex(serverName_ + "\n" + settings_.profile);
}

} // namespace zentara::net
