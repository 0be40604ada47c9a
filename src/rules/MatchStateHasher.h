#pragma once

#include <string>

namespace zentara::rules {

class ZentarisModel;
struct ZentarisModelSnapshot;

/// The whole state of a match as 16 upper-case hexadecimal digits, which online peers compare.
/// It is FNV-1a 64 over the values' texts in a fixed order.
namespace MatchStateHasher {

std::string Compute(const ZentarisModelSnapshot& state);
/// The hash of a fresh snapshot, so units without an id are given one.
std::string Compute(ZentarisModel& model);

} // namespace MatchStateHasher

} // namespace zentara::rules
