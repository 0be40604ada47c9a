/*
 * Brings a database up to the newest schema by running, in order and in one transaction, the
 * migrations it has not had yet. The schema version stored with the database counts those already
 * applied, and thus is also the index of the next one in the list.
 */
#include "server/Migrations.h"

#include "server/Database.h"

#include <iterator>
#include <stdexcept>

namespace zentara::server {
namespace {

// In SQLite a UNIQUE column accepts many NULLs, so any number of players can lack a name_key and
// any number of logins a player. NOCASE makes "Ann" and "ann" the same user_name within one kind.
// The cascades run only on connections that enforce foreign keys.
constexpr Sql PlayersAndSignIn = R"sql(
    CREATE TABLE players (
        id                 TEXT PRIMARY KEY,
        is_bot             INTEGER NOT NULL DEFAULT 0,
        role               INTEGER NOT NULL DEFAULT 0,
        display_name       TEXT NOT NULL DEFAULT '',
        name_key           TEXT UNIQUE,                -- the name with its case folded; NULL without a name
        name_changed_at    INTEGER,
        sign_in_name       TEXT NOT NULL DEFAULT '',   -- the player name that the sign-in service knows
        commander_id       TEXT NOT NULL DEFAULT '',
        show_founder_badge INTEGER NOT NULL DEFAULT 0,
        birth_month        INTEGER NOT NULL DEFAULT 0,
        birth_year         INTEGER NOT NULL DEFAULT 0,
        banned_permanently INTEGER NOT NULL DEFAULT 0,
        ban_expires_at     INTEGER,
        created_at         INTEGER NOT NULL,
        last_seen_at       INTEGER NOT NULL
    ) WITHOUT ROWID;

    CREATE TABLE profiles (
        player_id        TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        bio              TEXT NOT NULL DEFAULT '',
        tags_json        TEXT NOT NULL DEFAULT '[]',
        titles_json      TEXT NOT NULL DEFAULT '[]',
        army_colors_json TEXT NOT NULL DEFAULT ''
    );

    CREATE TABLE rewards (
        player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        reward_id TEXT NOT NULL,
        PRIMARY KEY (player_id, reward_id)
    ) WITHOUT ROWID;

    CREATE TABLE logins (
        kind          INTEGER NOT NULL,
        user_name     TEXT NOT NULL COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        player_id     TEXT REFERENCES players ON DELETE CASCADE,   -- NULL until a player account is first used
        PRIMARY KEY (kind, user_name),
        UNIQUE (player_id, kind)
    );

    CREATE TABLE session_tokens (
        token_hash TEXT NOT NULL UNIQUE,
        player_id  TEXT NOT NULL REFERENCES players ON DELETE CASCADE
    );
    CREATE INDEX session_tokens_by_player ON session_tokens (player_id);

    CREATE TABLE credits (
        position INTEGER PRIMARY KEY,
        name     TEXT NOT NULL
    );
)sql";

/// A migration's number is its place here, counted from 1. Append only: a released one never changes.
constexpr Sql Migrations[] = {
    PlayersAndSignIn,
};

} // namespace

// Calling it on an up-to-date database applies nothing, so it can run at each start.
void Migrate(Database& database) {
    constexpr int latest = static_cast<int>(std::size(Migrations));

    Transaction transaction(database);
    // Read inside the transaction, so that the version and the migrations chosen by it belong
    // together.
    const int applied = database.SchemaVersion();
    if (applied < 0 || applied > latest)
        throw std::runtime_error("The database was written by a newer version of the server.");
    // With 1 migration in the list, a version of 0 runs index 0, and a version of 1 runs none.
    for (int index = applied; index < latest; ++index)
        database.ApplyMigration(Migrations[index]);
    transaction.Commit();
}

} // namespace zentara::server
