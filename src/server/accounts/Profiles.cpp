/*
 * Builds player profiles and stores the changes that players make to their own. LoadProfile
 * gathers a profile from the player's row, alliance, awards, rewards and the profiles table, and
 * serves both as the answer and as the stored state that a save is checked against. Saves check
 * everything first, then write, then answer with a profile read anew. A change of name instead
 * answers with a success flag or an error code.
 */
#include "server/accounts/Profiles.h"

#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "protocol/SignIn.h"
#include "server/TextChecks.h"
#include "server/accounts/Awards.h"
#include "server/community/Alliances.h"

#include <algorithm>

namespace zentara::server {
namespace {

using namespace protocol;
using Texts = std::vector<std::string>;

constexpr int NameChangeCooldownDays = 30;
// Counted in bytes, like the limit below.
constexpr size_t MaxCommanderIdBytes = 32;
constexpr size_t MaxArmyColorsBytes = 16 * 1024;

bool Holds(const Texts& texts, std::string_view wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

Answer CallersProfile(Call& call) {
    // Reads the player again, because call.caller still holds the values from before the handler's
    // update.
    return LoadProfile(call, RequirePlayer(call.db, call.caller.id));
}

// A refused name is an ordinary answer, so the client gets an error code it can act on and, during
// the cooldown, the time from which a change is allowed.
ChangeDisplayNameResponse NameRefusal(std::string_view errorCode, std::optional<UtcTime> nextChangeAllowedAt = {}) {
    return {.ErrorCode = std::string(errorCode), .NextChangeAllowedAt = nextChangeAllowedAt};
}

/// A bio stored under older rules may be sent again as it is.
void RequireValidProfile(const std::string& commanderId, const std::string& bio, const Texts& tags,
                         const std::string& storedBio) {
    try {
        PlayerProfileRules::Validate(commanderId, bio, tags);
    } catch (const std::invalid_argument& error) {
        // Validate reports a broken rule by throwing. Its message is passed on as the refusal of
        // the argument.
        RefuseArgument(error.what());
    }
    // An unchanged bio skips only this check. The other rules, contact details among them, apply
    // to it as well.
    if (bio != storedBio)
        CheckPlayerText("bio", bio, PlayerTextRules::Lines::Several);
    if (commanderId.size() > MaxCommanderIdBytes)
        RefuseArgument("Invalid commander profile.");
    if (PlayerProfileRules::HasContactDetails(bio))
        RefuseArgument("The bio must not contain email addresses, phone numbers or links.");
}

// Every save sends all fields again, so these two accept what is stored even if its reward was revoked since.

void RequireOwnedPortrait(const PlayerProfileData& stored, const std::string& commanderId) {
    // Refused only if the portrait is a vanguard one, differs from the stored one and the reward
    // is missing. Keeping the stored one passes, but after switching away it cannot be chosen
    // again without the reward.
    if (commanderId.starts_with("vanguard-") && commanderId != stored.CommanderProfileId &&
        !Holds(stored.UnlockedRewardIds, PlayerProfileRules::VanguardRewardId))
        RefuseAccess("This portrait is not unlocked.");
}

void RequireEarnedTitles(const PlayerProfileData& stored, const Texts& titles) {
    // Tested before the loop, which also keeps the repeated counting below short.
    if (titles.size() > PlayerProfileRules::MaxPrestigeTitles)
        RefuseArgument("At most five prestige titles.");
    for (const std::string& title : titles) {
        if (std::count(titles.begin(), titles.end(), title) > 1)
            RefuseArgument("A prestige title can be chosen only once.");
        // A title has the same id as the award that earns it, so one grant of that award is
        // enough.
        const bool earned = std::any_of(stored.Awards.begin(), stored.Awards.end(),
                                        [&](const PlayerAwardData& award) { return award.AwardId == title; });
        if (!earned && !Holds(stored.SelectedPrestigeTitleIds, title))
            RefuseAccess("This title is not unlocked yet.");
    }
}

} // namespace

PlayerProfileData LoadProfile(Call& call, const Player& player) {
    PlayerProfileData profile;
    profile.PlayerId = player.id;
    profile.DisplayName = player.displayName;
    profile.CommanderProfileId = player.commanderId;
    profile.ShowFounderBadge = player.showFounderBadge;
    profile.Alliance = FindAllianceOf(call.db, player.id);
    profile.Awards = LoadAwards(call.db, player.id);
    profile.AwardPeriods = LoadAwardPeriods(call.db, player.id);
    profile.UnlockedRewardIds = RewardsOf(call.db, player.id);
    // The birth month and year are filled in only when players load their own profile. For anyone
    // else's they keep their defaults, also when an administrator looks.
    if (player.id == call.caller.id) {
        profile.BirthMonth = player.birthMonth;
        profile.BirthYear = player.birthYear;
    }

    Query row = call.db.Select("SELECT bio, tags_json, titles_json, army_colors_json FROM profiles WHERE player_id = ?",
                               player.id);
    // A player who has saved nothing yet has no row here, and the fields keep their defaults.
    if (row.Next()) {
        profile.Bio = row.Text(0);
        profile.Tags = core::FromJson<Texts>(row.Text(1));
        profile.SelectedPrestigeTitleIds = core::FromJson<Texts>(row.Text(2));
        profile.ArmyColorsJson = row.Text(3);
    }
    return profile;
}

bool HasProfileTag(Database& db, std::string_view playerId, std::string_view tag) {
    // json_each turns the stored list into one row per tag, so the tag must match as a whole and
    // not as part of another.
    return db.Exists("SELECT 1 FROM profiles, json_each(tags_json) WHERE player_id = ? AND value = ?", playerId, tag);
}

Answer LoadPublicKeys(Call& call) {
    std::map<std::string, std::string> items;
    // Other keys are passed over without an error, and a player who has not chosen a name gets an
    // empty map.
    if (Holds(call.TextList("keys"), DisplayNameKey) && !call.caller.displayName.empty())
        items.emplace(DisplayNameKey, call.caller.displayName);
    return items;
}

Answer GetPlayerProfile(Call& call) {
    return LoadProfile(call, RequirePlayer(call.db, call.Text("targetPlayerId")));
}

Answer ChangeDisplayName(Call& call) {
    const Player& player = call.caller;
    const std::string name = core::Trim(call.Text("displayName"));
    // Holds the trimmed name, which is the one stored, so the client learns what became of its
    // input.
    const ChangeDisplayNameResponse accepted{.Success = true, .DisplayName = name};

    if (!PlayerDisplayNameRules::IsValid(name))
        return NameRefusal(DisplayNameErrors::InvalidName);
    // Comes before the cooldown, so sending the current name again succeeds, writes nothing and
    // starts no new waiting time.
    if (name == player.displayName)
        return accepted;
    if (player.nameChangedAt) {
        // A name changed 10 days ago is refused with a time 20 days ahead. Exactly 30 days after
        // the change it is allowed.
        const UtcTime allowedAt = player.nameChangedAt->AddDays(NameChangeCooldownDays);
        if (call.now < allowedAt)
            return NameRefusal(DisplayNameErrors::CooldownActive, allowedAt);
    }
    // Names are compared without case, so the holder may be the player themselves, as when "anna"
    // becomes "Anna". That is allowed.
    if (const std::optional<Player> holder = FindPlayerByName(call.db, name); holder && holder->id != player.id)
        return NameRefusal(DisplayNameErrors::NameTaken);

    SetDisplayName(call.db, player.id, name);
    // The first name starts no cooldown, so it can be corrected once right away. The player here
    // still has the old name, as SetDisplayName writes only to the database.
    if (!player.displayName.empty())
        call.db.Execute("UPDATE players SET name_changed_at = ? WHERE id = ?", call.now, player.id);
    return accepted;
}

Answer SavePlayerAgeGate(Call& call) {
    const int month = call.Int("birthMonth");
    const int year = call.Int("birthYear");
    // Checked against the server's time, not a date from the client.
    if (!PlayerAgeRules::IsValid(month, year, call.now))
        RefuseArgument("Please enter a valid birth month and birth year.");
    call.db.Execute("UPDATE players SET birth_month = ?, birth_year = ? WHERE id = ?", month, year, call.caller.id);
    return CallersProfile(call);
}

Answer SavePlayerProfile(Call& call) {
    const std::string commanderId = call.Text("commanderProfileId");
    const std::string bio = core::Trim(call.Text("bio"));
    const Texts tags = call.TextList("tags");
    const Texts titles = call.TextList("selectedPrestigeTitleIds");
    // Loaded before any write, since the checks below compare the new values with what was stored.
    const PlayerProfileData stored = LoadProfile(call, call.caller);
    // Without the founder reward the badge is switched off quietly. Refusing would block the whole
    // save for a client that still sends the flag.
    const bool showBadge =
        call.Flag("showFounderBadge") && Holds(stored.UnlockedRewardIds, PlayerProfileRules::FounderRewardId);

    // All checks stand before the first write, so a refused save has changed neither table.
    RequireValidProfile(commanderId, bio, tags, stored.Bio);
    RequireOwnedPortrait(stored, commanderId);
    RequireEarnedTitles(stored, titles);

    call.db.Execute("UPDATE players SET commander_id = ?, show_founder_badge = ? WHERE id = ?", commanderId, showBadge,
                    call.caller.id);
    // Updates only these three columns when the row exists, so saved army colors survive a profile
    // save.
    call.db.Execute("INSERT INTO profiles (player_id, bio, tags_json, titles_json) VALUES (?1, ?2, ?3, ?4)"
                    " ON CONFLICT DO UPDATE SET bio = ?2, tags_json = ?3, titles_json = ?4",
                    call.caller.id, bio, core::ToJson(tags), core::ToJson(titles));
    return CallersProfile(call);
}

Answer SaveArmyColors(Call& call) {
    const std::string json = call.Text("armyColorsJson");
    if (json.size() > MaxArmyColorsBytes)
        RefuseArgument("The army colors are too large.");
    // The reward is needed for each save. Colors stored earlier are not touched by a refusal.
    if (!HasReward(call.db, call.caller.id, PlayerProfileRules::ArmyColorsRewardId))
        RefuseAccess("Army colors are not unlocked.");
    // This may create the player's row in profiles, whose bio, tags and titles then take the
    // table's defaults until SavePlayerProfile fills them.
    call.db.Execute("INSERT INTO profiles (player_id, army_colors_json) VALUES (?1, ?2)"
                    " ON CONFLICT DO UPDATE SET army_colors_json = ?2",
                    call.caller.id, json);
    return CallersProfile(call);
}

} // namespace zentara::server
