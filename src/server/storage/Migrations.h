#pragma once

namespace zentara::server {

class Database;

/// Brings the schema up to date, all or nothing. Throws for a database written by a newer server.
void Migrate(Database& database);

} // namespace zentara::server
