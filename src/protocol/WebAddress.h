#pragma once

#include <string_view>

namespace zentara::protocol {

/// True for an absolute https address, and for an http address whose host is this machine: the only
/// places a secret may be sent to or an instruction be taken from. An address with a user name, or any
/// other form that two parsers could read differently, is neither.
bool IsSecureOrLoopback(std::string_view address);

/// True for an http or https address whose host is this machine.
bool IsLoopback(std::string_view address);

} // namespace zentara::protocol
