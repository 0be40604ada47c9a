#pragma once

#include <string>
#include <string_view>

namespace zentara::platform {

/// The system's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Always valid UTF-8; empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

} // namespace zentara::platform
