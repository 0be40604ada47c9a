#pragma once

#include "Account.h"

#include <span>
#include <string>

namespace zentara::load {

/// Makes each account the founder of an alliance of its own, each as large as the form allows, so that every alliance
/// operation answers them all.
void FoundAlliances(const std::string& url, std::span<const Account> accounts);

/// The settings of the account's alliance as founded: an `UpdateAlliance` that changes nothing.
std::string UnchangedAlliance(const Account& account);

} // namespace zentara::load
