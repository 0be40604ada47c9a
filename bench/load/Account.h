#pragma once

#include <string>

namespace zentara::load {

/// A player of the load, signed in.
struct Account {
    std::string id;
    std::string token;
};

} // namespace zentara::load
