#pragma once

#include <optional>
#include <string>

namespace zentara::server {

/// Posts a text that mentions nobody to an outside chat server. Blocks for up to 10 seconds, so it never
/// runs on the serving thread. Answers why the post failed, without the address, which is a secret.
std::optional<std::string> PostToWebhook(const std::string& address, const std::string& text);

} // namespace zentara::server
