#pragma once

#include <string>
#include <string_view>

namespace zentara::platform {

/// Opens web pages, new mail messages and store pages in the user's own programs.
class Links {
public:
    virtual ~Links() = default;

    /// False when the address is not a plain http, https, mailto or market address, or nothing could open it.
    bool Open(std::string_view address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

} // namespace zentara::platform
