#pragma once

#include "rules/ZentarisModel.h"

#include <stdexcept>

namespace zentara::support {

/// The rules did something they never may.
class Breach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Breach` unless every unit has one place and its own id, and the match survives being saved.
void CheckInvariants(rules::ZentarisModel& model);

} // namespace zentara::support
