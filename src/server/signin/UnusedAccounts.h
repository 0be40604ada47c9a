#pragma once

namespace zentara::server {

class Context;

/// Periodic: removes anonymous accounts that were used only in their first hour, once they are old enough.
void ForgetUnusedAnonymousAccounts(Context& context);

} // namespace zentara::server
