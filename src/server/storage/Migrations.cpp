/*
 * Brings a database file to the current schema by running, in order, the scripts that it has not
 * had yet. Each script is a constant, the array near the end fixes their order, and the version
 * number stored in the file tells Migrate where to go on. Later scripts build on earlier ones,
 * altering their tables and replacing an index, so the order is part of the schema. The triggers
 * that some scripts install stay in the file and run with every matching write from then on,
 * whichever connection makes it.
 */
#include "server/storage/Migrations.h"

#include "server/storage/Database.h"

#include <iterator>
#include <stdexcept>

namespace zentara::server {
namespace {

// The base that later tables refer to: REFERENCES players means its primary key, and the cascades
// work only on connections with foreign keys switched on, as Database does. SQLite treats NULLs in
// a UNIQUE column as different, so any number of players can lack a name_key and any number of
// logins can still be without a player. Once a player is set, they can have one login of each
// kind. User names compare without case for ASCII letters: after "Anna", "ANNA" of the same kind
// is refused, while another kind may use it.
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

// An index entry ends with the row's key, so standings_by_rank also settles ties: of two players
// with 1500 points, score_order 7 comes before 12. In alliance_overview the leader is the member
// with role 0; there must be at most one, or the alliance appears twice, and without one the
// leader columns are NULL. An alliance without members has power 0 through coalesce. In
// ranked_players the alliance's faction wins over the commander's: a player with a vudedu-
// commander in an alliance of faction 1 is shown as Didurizi. The script leaves open_month empty.
constexpr Sql RankingsAndAlliances = R"sql(
    CREATE TABLE standings (
        score_order   INTEGER PRIMARY KEY,   -- rises with every score written: of two equal scores the earlier leads
        player_id     TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        points        INTEGER NOT NULL,
        wins          INTEGER NOT NULL DEFAULT 0,
        losses        INTEGER NOT NULL DEFAULT 0,
        win_streak    INTEGER NOT NULL DEFAULT 0,
        month_wins    INTEGER NOT NULL DEFAULT 0,
        month_losses  INTEGER NOT NULL DEFAULT 0,
        last_match_at INTEGER
    );
    CREATE INDEX standings_by_rank ON standings (points DESC);

    CREATE TABLE award_grants (
        player_id  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        award_id   TEXT NOT NULL,
        granted_at INTEGER NOT NULL,
        year       INTEGER,
        month      INTEGER
    );
    CREATE INDEX award_grants_by_player ON award_grants (player_id, award_id);

    CREATE TABLE alliances (
        founding_order      INTEGER PRIMARY KEY,
        id                  TEXT NOT NULL UNIQUE,
        name                TEXT NOT NULL,
        name_key            TEXT NOT NULL UNIQUE,
        tag                 TEXT NOT NULL UNIQUE,
        faction             INTEGER NOT NULL,
        description         TEXT NOT NULL,
        message_to_all      TEXT NOT NULL,
        emblem_id           TEXT NOT NULL,
        recruitment         INTEGER NOT NULL,
        allow_bots          INTEGER NOT NULL,
        max_bots            INTEGER NOT NULL,
        created_at          INTEGER NOT NULL,
        identity_changed_at INTEGER
    );

    CREATE TABLE alliance_members (
        join_order  INTEGER PRIMARY KEY,
        player_id   TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        alliance_id TEXT NOT NULL REFERENCES alliances (id) ON DELETE CASCADE,
        role        INTEGER NOT NULL
    );
    CREATE INDEX alliance_members_by_alliance ON alliance_members (alliance_id, role, player_id);

    CREATE TABLE alliance_applications (
        player_id   TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        alliance_id TEXT NOT NULL REFERENCES alliances (id) ON DELETE CASCADE,
        created_at  INTEGER NOT NULL,
        PRIMARY KEY (player_id, alliance_id)
    );
    CREATE INDEX alliance_applications_by_alliance ON alliance_applications (alliance_id);

    CREATE TABLE alliance_invitations (
        player_id   TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        alliance_id TEXT NOT NULL REFERENCES alliances (id) ON DELETE CASCADE,
        created_at  INTEGER NOT NULL,
        PRIMARY KEY (player_id, alliance_id)
    );
    CREATE INDEX alliance_invitations_by_alliance ON alliance_invitations (alliance_id);

    CREATE VIEW alliance_overview AS
    SELECT a.id, a.name, a.tag, a.faction, a.description, a.message_to_all, a.emblem_id,
           (SELECT count(*) FROM alliance_members m WHERE m.alliance_id = a.id) AS member_count,
           (SELECT coalesce(sum(s.points), 0) FROM alliance_members m JOIN standings s USING (player_id)
            WHERE m.alliance_id = a.id) AS power,
           a.recruitment, a.allow_bots, a.max_bots, leader.id AS leader_id, leader.display_name AS leader_name,
           a.created_at, a.identity_changed_at, a.founding_order
    FROM alliances a
    LEFT JOIN alliance_members leadership ON leadership.alliance_id = a.id AND leadership.role = 0
    LEFT JOIN players leader ON leader.id = leadership.player_id;

    CREATE VIEW ranked_players AS
    SELECT s.score_order, s.player_id, p.display_name, p.is_bot, p.show_founder_badge,
           coalesce(a.name, '') AS alliance,
           CASE WHEN a.faction = 0 THEN 'Vudedu'
                WHEN a.faction = 1 THEN 'Didurizi'
                WHEN p.commander_id GLOB 'vudedu-*' THEN 'Vudedu'
                WHEN p.commander_id GLOB 'didurizi-*' THEN 'Didurizi'
                ELSE '' END AS faction,
           s.points, s.month_wins, s.month_losses
    FROM standings s
    JOIN players p ON p.id = s.player_id
    LEFT JOIN alliance_members m ON m.player_id = s.player_id
    LEFT JOIN alliances a ON a.id = m.alliance_id;

    -- One row: the month that the standings' month_wins and month_losses belong to.
    CREATE TABLE open_month (
        year  INTEGER NOT NULL,
        month INTEGER NOT NULL
    );

    -- Here and in alliance_entries, month 0 stands for the whole year.
    CREATE TABLE finalized_periods (
        year         INTEGER NOT NULL,
        month        INTEGER NOT NULL,
        finalized_at INTEGER NOT NULL,
        event_id     TEXT NOT NULL,
        PRIMARY KEY (year, month)
    ) WITHOUT ROWID;

    CREATE TABLE monthly_entries (
        year         INTEGER NOT NULL,
        month        INTEGER NOT NULL,
        place        INTEGER NOT NULL,
        player_id    TEXT NOT NULL,   -- no reference: history outlives a computer player
        display_name TEXT NOT NULL,
        faction      TEXT NOT NULL,
        is_bot       INTEGER NOT NULL,
        rating       INTEGER NOT NULL,
        wins         INTEGER NOT NULL,
        losses       INTEGER NOT NULL,
        PRIMARY KEY (year, month, place)
    ) WITHOUT ROWID;
    CREATE INDEX monthly_entries_by_player ON monthly_entries (player_id);

    CREATE TABLE yearly_entries (
        year            INTEGER NOT NULL,
        place           INTEGER NOT NULL,
        player_id       TEXT NOT NULL,   -- no reference: history outlives a computer player
        display_name    TEXT NOT NULL,
        faction         TEXT NOT NULL,
        is_bot          INTEGER NOT NULL,
        year_points     INTEGER NOT NULL,
        monthly_wins    INTEGER NOT NULL,
        top_three_count INTEGER NOT NULL,
        counted_months  INTEGER NOT NULL,
        wins            INTEGER NOT NULL,
        losses          INTEGER NOT NULL,
        average_rating  REAL NOT NULL,
        PRIMARY KEY (year, place)
    ) WITHOUT ROWID;
    CREATE INDEX yearly_entries_by_player ON yearly_entries (player_id);

    CREATE TABLE alliance_entries (
        year           INTEGER NOT NULL,
        month          INTEGER NOT NULL,
        place          INTEGER NOT NULL,
        alliance_id    TEXT NOT NULL,   -- no reference: history outlives the alliance
        name           TEXT NOT NULL,
        tag            TEXT NOT NULL,
        emblem_id      TEXT NOT NULL,
        faction        INTEGER NOT NULL,
        member_count   INTEGER NOT NULL,
        power          INTEGER NOT NULL,
        year_points    INTEGER NOT NULL DEFAULT 0,
        monthly_wins   INTEGER NOT NULL DEFAULT 0,
        counted_months INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (year, month, place)
    ) WITHOUT ROWID;
)sql";

// The pair of sender_id and request_id stops a message from being stored twice: a second insert of
// the same sender and request fails, while rows with a NULL request_id never collide. The world
// chat triggers run once for each row, also for rows that go by cascade, so deleting a player with
// three world messages raises the revision by 3. No trigger watches updates: a statement that
// edits a world message has to raise the revision itself if copies are to notice. The partial
// indexes serve only queries whose condition implies theirs, such as a given alliance_id.
constexpr Sql ChatAndLiveOperations = R"sql(
    -- With neither a recipient nor an alliance a message is in world chat.
    CREATE TABLE chat_messages (
        send_order     INTEGER PRIMARY KEY,
        id             TEXT NOT NULL,
        is_bot         INTEGER NOT NULL,
        is_system      INTEGER NOT NULL,
        sender_id      TEXT REFERENCES players ON DELETE CASCADE,
        sender_name    TEXT NOT NULL,
        recipient_id   TEXT REFERENCES players ON DELETE CASCADE,
        recipient_name TEXT NOT NULL,
        text           TEXT NOT NULL,
        text_german    TEXT NOT NULL,
        text_english   TEXT NOT NULL,
        sent_at        INTEGER NOT NULL,
        alliance_id    TEXT REFERENCES alliances (id) ON DELETE CASCADE,
        request_id     TEXT,
        UNIQUE (sender_id, request_id)
    );
    CREATE INDEX chat_by_channel ON chat_messages (recipient_id, alliance_id);
    CREATE INDEX chat_by_alliance ON chat_messages (alliance_id) WHERE alliance_id IS NOT NULL;
    CREATE INDEX chat_sent_privately ON chat_messages (sender_id) WHERE recipient_id IS NOT NULL;
    CREATE INDEX chat_by_send_time ON chat_messages (sender_id, is_system, sent_at);

    -- One row, which tells the server when its copy of world chat is out of date.
    CREATE TABLE world_chat (revision INTEGER NOT NULL);
    INSERT INTO world_chat VALUES (0);
    CREATE TRIGGER world_message_sent AFTER INSERT ON chat_messages
    WHEN new.recipient_id IS NULL AND new.alliance_id IS NULL
    BEGIN UPDATE world_chat SET revision = revision + 1; END;
    CREATE TRIGGER world_message_deleted AFTER DELETE ON chat_messages
    WHEN old.recipient_id IS NULL AND old.alliance_id IS NULL
    BEGIN UPDATE world_chat SET revision = revision + 1; END;

    CREATE TABLE chat_blocks (
        player_id  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        blocked_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (player_id, blocked_id)
    ) WITHOUT ROWID;
    CREATE INDEX chat_blocks_by_blocked ON chat_blocks (blocked_id);

    CREATE TABLE announcements (
        creation_order      INTEGER PRIMARY KEY,
        id                  TEXT NOT NULL UNIQUE,
        title               TEXT NOT NULL,
        message             TEXT NOT NULL,
        type                TEXT NOT NULL,
        icon_id             TEXT NOT NULL,
        starts_at           INTEGER NOT NULL,
        ends_at             INTEGER NOT NULL,
        active              INTEGER NOT NULL,
        block_gameplay      INTEGER NOT NULL,
        show_on_every_login INTEGER NOT NULL,
        updated_at          INTEGER NOT NULL
    );

    CREATE TABLE announcement_confirmations (
        player_id       TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        announcement_id TEXT NOT NULL REFERENCES announcements (id) ON DELETE CASCADE,
        PRIMARY KEY (player_id, announcement_id)
    ) WITHOUT ROWID;
    CREATE INDEX confirmations_by_announcement ON announcement_confirmations (announcement_id);

    CREATE TABLE bug_reports (
        number          INTEGER PRIMARY KEY AUTOINCREMENT,   -- never reused
        id              TEXT NOT NULL UNIQUE,
        player_id       TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        player_name     TEXT NOT NULL,
        sender_email    TEXT NOT NULL,
        category        TEXT NOT NULL,
        subject         TEXT NOT NULL,
        description     TEXT NOT NULL,
        steps           TEXT NOT NULL,
        expected_result TEXT NOT NULL,
        actual_result   TEXT NOT NULL,
        game_version    TEXT NOT NULL,
        platform        TEXT NOT NULL,
        device_model    TEXT NOT NULL,
        status          TEXT NOT NULL,
        created_at      INTEGER NOT NULL,
        updated_at      INTEGER NOT NULL
    );
    CREATE INDEX bug_reports_by_player ON bug_reports (player_id);

    -- At most one row; none until an administrator saves.
    CREATE TABLE messaging_settings (
        enabled            INTEGER NOT NULL,
        webhook_url        TEXT NOT NULL,
        template_german    TEXT NOT NULL,
        template_english   TEXT NOT NULL,
        post_to_world_chat INTEGER NOT NULL
    );

    CREATE TABLE online_notices (
        player_id    TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        published_at INTEGER NOT NULL
    ) WITHOUT ROWID;
)sql";

// A computer player is a row in players with a row in bots beside it. Deleting the player removes
// both, but deleting only the bots row leaves the player. When its home alliance is deleted, the
// bot stays and home_alliance_id becomes NULL, so readers must expect a bot without a home.
// rating_ceiling repeats a value from configuration_json, which lets a statement use it without
// reading the JSON; whoever writes one has to write the other in the same step, or the two
// disagree.
constexpr Sql ComputerPlayers = R"sql(
    -- One row, written at the server's first start.
    CREATE TABLE bot_population (
        configuration_json TEXT NOT NULL,
        rating_ceiling     INTEGER,   -- the configuration's, for statements that write points
        created_at         INTEGER NOT NULL,
        last_simulation_at INTEGER
    );

    CREATE TABLE bots (
        creation_order   INTEGER PRIMARY KEY,
        player_id        TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        active           INTEGER NOT NULL DEFAULT 1,
        skill            INTEGER NOT NULL,
        activity         INTEGER NOT NULL,
        faction          INTEGER NOT NULL,
        home_alliance_id TEXT REFERENCES alliances (id) ON DELETE SET NULL
    );
)sql";

// A session's code is unique only among open sessions: once closed_at is set, the same code can be
// given out again, and setting closed_at back to NULL fails if another open session has it by
// then. A match between people shares its session's id but has no reference to it, so deleting the
// session removes its challenge and keeps the match. Because winner_id can be NULL before and
// after settling, is_settled has to be read first. The indexes on the second player of each pair
// also spare a full scan when a player is deleted and the cascade looks for their rows.
constexpr Sql OnlineMatches = R"sql(
    CREATE TABLE match_sessions (
        id             TEXT PRIMARY KEY,
        code           TEXT NOT NULL,
        is_quick_match INTEGER NOT NULL,
        host_id        TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        guest_id       TEXT REFERENCES players ON DELETE CASCADE,
        host_has_left  INTEGER NOT NULL DEFAULT 0,
        guest_has_left INTEGER NOT NULL DEFAULT 0,
        closed_at      INTEGER
    );
    CREATE UNIQUE INDEX open_sessions_by_code ON match_sessions (code) WHERE closed_at IS NULL;
    CREATE INDEX sessions_by_closing ON match_sessions (closed_at) WHERE closed_at IS NOT NULL;
    CREATE INDEX sessions_by_host ON match_sessions (host_id);
    CREATE INDEX sessions_by_guest ON match_sessions (guest_id);

    CREATE TABLE challenges (
        id            TEXT PRIMARY KEY,
        session_id    TEXT NOT NULL UNIQUE REFERENCES match_sessions ON DELETE CASCADE,
        challenger_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        target_id     TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        created_at    INTEGER NOT NULL,
        accepted      INTEGER   -- NULL until answered
    );
    CREATE INDEX challenges_by_challenger ON challenges (challenger_id, target_id);
    CREATE INDEX challenges_by_target ON challenges (target_id, created_at);

    -- Player 1 is the host, or the person who plays a computer player.
    CREATE TABLE matches (
        id               TEXT PRIMARY KEY,   -- between people, the session's
        kind             INTEGER NOT NULL,
        player1_id       TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        player2_id       TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        is_ranked        INTEGER NOT NULL,
        is_settled       INTEGER NOT NULL DEFAULT 0,
        winner_id        TEXT,               -- NULL too when settled by reports that conflict
        old_winner_score INTEGER,
        new_winner_score INTEGER,
        old_loser_score  INTEGER,
        new_loser_score  INTEGER,
        started_at       INTEGER NOT NULL
    );
    CREATE INDEX matches_by_pair ON matches (player1_id, player2_id, started_at);
    CREATE INDEX matches_by_player2 ON matches (player2_id);

    -- A row for each player who has confirmed the start.
    CREATE TABLE match_reports (
        match_id  TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
        player_id TEXT NOT NULL,
        winner_id TEXT,   -- as this player reports it
        PRIMARY KEY (match_id, player_id)
    ) WITHOUT ROWID;
)sql";

// SQLite adds a NOT NULL column to an existing table only with a default that is not NULL, hence
// the 0, which the UPDATE then replaces in the rows already there. Without it those tokens would
// count as last used in 1970. strftime gives seconds as text, so the cast and the factor turn
// 1700000000 into 1700000000000, the milliseconds used for times elsewhere. The default stays in
// force afterwards: an insert that leaves out last_used_at stores 0. The index comes last and is
// thus built once, from the final values.
constexpr Sql SessionTokenUse = R"sql(
    -- Tokens issued before count as used when this was added.
    ALTER TABLE session_tokens ADD COLUMN last_used_at INTEGER NOT NULL DEFAULT 0;
    UPDATE session_tokens SET last_used_at = CAST(strftime('%s', 'now') AS INTEGER) * 1000;
    CREATE INDEX session_tokens_by_use ON session_tokens (last_used_at);
)sql";

/// Every change of a place on the leaderboard, so that the order kept in memory can follow whoever wrote it.
constexpr Sql StandingsLog = R"sql(
    CREATE TABLE standings_log (
        seq        INTEGER PRIMARY KEY,   -- the last row stays, so that the numbers only rise
        old_points INTEGER,               -- these two are NULL for a new entry
        old_order  INTEGER,
        new_points INTEGER,               -- and these for a removed one
        new_order  INTEGER
    );
    INSERT INTO standings_log (seq) VALUES (0);

    CREATE TRIGGER standings_log_insert AFTER INSERT ON standings BEGIN
        INSERT INTO standings_log (new_points, new_order) VALUES (new.points, new.score_order);
    END;
    CREATE TRIGGER standings_log_update AFTER UPDATE OF points, score_order ON standings
    WHEN old.points IS NOT new.points OR old.score_order IS NOT new.score_order BEGIN
        INSERT INTO standings_log (old_points, old_order, new_points, new_order)
        VALUES (old.points, old.score_order, new.points, new.score_order);
    END;
    CREATE TRIGGER standings_log_delete AFTER DELETE ON standings BEGIN
        INSERT INTO standings_log (old_points, old_order) VALUES (old.points, old.score_order);
    END;
)sql";

/// Which tokens a sign-in with the device's own login gave, so that the next one can end them.
constexpr Sql DeviceSessions = R"sql(
    -- Set for a token issued to a sign-in with the device's own login.
    ALTER TABLE session_tokens ADD COLUMN of_device INTEGER NOT NULL DEFAULT 0;
)sql";

/// A number that changes with everything that the list of alliances shows, so that a copy of the list kept in memory
/// can tell whether it still holds. It is drawn at random, so that the number of a change rolled back never comes again
/// for another.
constexpr Sql AllianceChanges = R"sql(
    CREATE TABLE alliance_changes (generation INTEGER NOT NULL);
    INSERT INTO alliance_changes VALUES (0);

    CREATE TRIGGER alliance_changes_found AFTER INSERT ON alliances
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_settings AFTER UPDATE ON alliances
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_end AFTER DELETE ON alliances
    BEGIN UPDATE alliance_changes SET generation = random(); END;

    CREATE TRIGGER alliance_changes_join AFTER INSERT ON alliance_members
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_role AFTER UPDATE ON alliance_members
    WHEN old.role IS NOT new.role OR old.alliance_id IS NOT new.alliance_id OR old.player_id IS NOT new.player_id
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_leave AFTER DELETE ON alliance_members
    BEGIN UPDATE alliance_changes SET generation = random(); END;

    -- A member's points make the alliance's power, and a leader's name is shown with it.
    CREATE TRIGGER alliance_changes_points_new AFTER INSERT ON standings
    WHEN EXISTS (SELECT 1 FROM alliance_members WHERE player_id = new.player_id)
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_points AFTER UPDATE OF points, player_id ON standings
    WHEN (old.points IS NOT new.points OR old.player_id IS NOT new.player_id)
     AND EXISTS (SELECT 1 FROM alliance_members WHERE player_id IN (old.player_id, new.player_id))
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_points_gone AFTER DELETE ON standings
    WHEN EXISTS (SELECT 1 FROM alliance_members WHERE player_id = old.player_id)
    BEGIN UPDATE alliance_changes SET generation = random(); END;
    CREATE TRIGGER alliance_changes_leader_name AFTER UPDATE OF display_name ON players
    WHEN old.display_name IS NOT new.display_name
     AND EXISTS (SELECT 1 FROM alliance_members WHERE player_id = new.id AND role = 0)
    BEGIN UPDATE alliance_changes SET generation = random(); END;
)sql";

/// Chat is kept only as far back as a feed can reach: a feed shows a channel's newest 100 messages without those of
/// at most 100 blocked senders, so it never shows a message that has 100 newer ones of the same sender in the same
/// channel (to the same recipient, for a private one). The server keeps to that as messages come; this removes what
/// was stored beyond it before. A private message of a blocked sender is marked, since it has only one reader.
constexpr Sql ChatRetention = R"sql(
    -- A channel's messages newest first, with their senders, so that a feed passes over those of blocked senders
    -- in the index alone.
    DROP INDEX chat_by_channel;
    CREATE INDEX chat_by_channel ON chat_messages (recipient_id, alliance_id, send_order, sender_id);
    -- A sender's messages in each channel.
    CREATE INDEX chat_by_sender ON chat_messages (sender_id, recipient_id, alliance_id, send_order);
    -- Set on a private message while its recipient blocks its sender, so that a feed never passes over it.
    ALTER TABLE chat_messages ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0;
    UPDATE chat_messages SET hidden = 1
    WHERE EXISTS (SELECT 1 FROM chat_blocks WHERE player_id = recipient_id AND blocked_id = sender_id);
    CREATE INDEX chat_received ON chat_messages (recipient_id, send_order, sender_id)
    WHERE recipient_id IS NOT NULL AND hidden = 0;

    DELETE FROM chat_messages WHERE send_order IN (
        SELECT send_order FROM (
            SELECT send_order, row_number() OVER (
                PARTITION BY sender_id, recipient_id, alliance_id ORDER BY send_order DESC) AS place
            FROM chat_messages)
        WHERE place > 100);
)sql";

/// A migration's number is its place here, counted from 1. Append only: a released one never changes.
constexpr Sql Migrations[] = {
    PlayersAndSignIn, RankingsAndAlliances, ChatAndLiveOperations, ComputerPlayers, OnlineMatches,
    SessionTokenUse,  StandingsLog,         DeviceSessions,        AllianceChanges, ChatRetention,
};

} // namespace

void Migrate(Database& database) {
    // Taken from the array's length, so that a new entry at its end is all a new version needs:
    // with ten scripts this is 10, with one more it is 11. The cast makes it an int like the
    // stored version, which keeps the comparison with a negative number meaningful.
    constexpr int latest = static_cast<int>(std::size(Migrations));

    // Takes the write lock at once, before the version is read. If two processes open the same
    // file together, the second waits here, then reads the version that the first has left and
    // finds nothing to do. With the version read before the lock, both could see 7 and run the
    // same scripts. The wait ends after the connection's busy timeout, and then this throws.
    // Scripts must not begin or commit a transaction of their own, since this one is open around
    // them.
    Transaction transaction(database);
    // SQLite keeps this number in the file itself and starts a new file at 0. It is a count of
    // scripts run, not a list of them, so it says which ones were run only as long as their places
    // in the array stay the same.
    const int applied = database.SchemaVersion();
    // Checked before anything is written. A file at 11 met by a server that knows 10 scripts is
    // refused, because its tables may differ from what this server's statements expect. Without
    // the check the loop would simply not run and the server would work on that file. A negative
    // number would make the loop read before the start of the array.
    if (applied < 0 || applied > latest)
        throw std::runtime_error("The database was written by a newer version of the server.");
    // The version doubles as the index of the next script, because place n in the array has index
    // n - 1. ApplyMigration reads the version anew and raises it by one after each script, so the
    // two advance together. This is why entries may only be added at the end: with a new script
    // put in third place, a file at 10 would meet a latest of 11 and run index 10, which is then
    // ChatRetention again. That fails, as the hidden column already exists, and the new script
    // would never be run.
    for (int index = applied; index < latest; ++index)
        database.ApplyMigration(Migrations[index]);
    // Tables, moved data and version numbers become visible to other connections together here. If
    // a script throws, this line is not reached and the transaction's destructor rolls back: a
    // file at 7 whose third script fails is at 7 again, without the changes of the first two, and
    // the next start tries all three.
    transaction.Commit();
}

} // namespace zentara::server
