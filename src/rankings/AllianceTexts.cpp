/*
 * Turns refusals, enum values and numbers of the alliance service into the words and colours that
 * the player sees. The functions share no mutable state and build each result anew from their
 * arguments. T and Bilingual::Text() choose between German and English at the moment of the call,
 * so a result that is kept stays in the language it was made in. Enum values without a case of
 * their own fall through to a default, so these functions return something for an unexpected value
 * too.
 */
#include "rankings/AllianceTexts.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "services/AllianceDataSource.h"
#include "ui/Palette.h"

namespace zentara::rankings {

using protocol::AllianceFaction;
using protocol::AllianceRecruitmentStatus;
namespace Codes = protocol::AllianceErrorCodes;

namespace {

// Pairs a refusal code with its text in both languages, so that the table can be built at compile
// time and the language chosen only on lookup.
struct RefusalText {
    std::string_view code;
    Bilingual text;
};

// Stands apart from the table because two codes, NotLeader and NotAuthorized, share it.
constexpr Bilingual NotAuthorizedText{"Du hast keine Berechtigung für diese Aktion.",
                                      "You are not authorized for this action."};

// Searched from the top, and the first row with an equal code wins, so a second row for the same
// code would have no effect. A code without a row gets the general failure text of
// AllianceServiceError.
constexpr RefusalText RefusalTexts[] = {
    {Codes::AlreadyMember, AlreadyMemberText},
    {Codes::NameOrTagTaken, NameOrTagTakenText},
    {Codes::NotOpen,
     {"Diese Allianz nimmt keine direkten Beitritte an.", "This alliance does not accept direct joins."}},
    {Codes::AllianceFull, {"Diese Allianz ist voll.", "This alliance is full."}},
    {Codes::ApplicationsNotAllowed,
     {"Diese Allianz nimmt keine Bewerbungen an.", "This alliance does not accept applications."}},
    {Codes::ApplicantAlreadyMember,
     {"Der Bewerber gehört inzwischen einer anderen Allianz an.", "The applicant now belongs to another alliance."}},
    {Codes::ApplicationNotFound, {"Die Bewerbung ist nicht mehr offen.", "The application is no longer open."}},
    {Codes::InvitationNotFound, {"Die Einladung ist nicht mehr offen.", "The invitation is no longer open."}},
    {Codes::PlayerAlreadyMember,
     {"Der Spieler gehört bereits einer Allianz an.", "The player already belongs to an alliance."}},
    {Codes::PlayerNotFound, {"Der Spieler wurde nicht gefunden.", "The player was not found."}},
    {Codes::LeaderCannotLeave,
     {"Der Leader kann die Allianz derzeit nicht verlassen.", "The leader cannot leave the alliance yet."}},
    {Codes::NotLeader, NotAuthorizedText},
    {Codes::NotAuthorized, NotAuthorizedText},
    {Codes::ProtectedRole,
     {"Leader und Commander sind vor dieser Aktion geschützt.",
      "Leaders and officers are protected from this action."}},
    {Codes::InvalidTarget,
     {"Das Mitglied gehört nicht mehr zu dieser Allianz.", "The member no longer belongs to this alliance."}},
    {Codes::IdentityCooldown, IdentityCooldownText},
    {Codes::InvalidInput, {"Allianzangaben sind ungültig.", "Alliance details are invalid."}},
};

} // namespace

// Tries the most specific answer first: the cooldown with its date, then the table, then a general
// text. The result is therefore a message even for a code that the table does not list.
std::string AllianceServiceError(const services::AllianceServiceException& refusal) {
    const auto allowedAt = refusal.NextIdentityChangeAllowedAt();
    // Both conditions are needed: the date is optional, and a cooldown without one falls through
    // to its row in the table, which speaks of 30 days instead.
    if (refusal.ErrorCode() == Codes::IdentityCooldown && allowedAt) {
        // The date is taken in the player's local calendar, so near midnight it can differ from
        // the date in UTC.
        const std::string date = core::FormatTime(allowedAt->LocalCalendar(), "yyyy-MM-dd");
        return T("Name/Tag änderbar ab {}.", "Name/tag can be changed from {}.", date);
    }
    for (const RefusalText& known : RefusalTexts) {
        if (known.code == refusal.ErrorCode())
            return known.text.Text();
    }
    return T("Allianzaktion fehlgeschlagen. Bitte erneut versuchen.", "Alliance action failed. Please try again.");
}

std::string TaggedName(std::string_view tag, std::string_view name) {
    return fmt::format("[{}] {}", tag, name);
}

// The mark is set off by two spaces, so "Ana" becomes "Ana  [BOT]". It is part of the returned
// string and counts when the width of the name is measured.
std::string MemberName(std::string_view name, bool isBot) {
    return std::string(name) + (isBot ? "  [BOT]" : "");
}

std::string OnOneLine(std::string_view text) {
    return core::ReplaceAll(text, "\n", " ");
}

// Values below 1,000, which includes zero and negative ones, are written out in full. From there
// on the value is divided and gets at most one decimal: 12,345 becomes "12.3K" and 1,234,567
// becomes "1.2M", or "12,3K" and "1,2M" in German.
std::string FormatAlliancePower(std::int64_t power) {
    constexpr std::int64_t Thousand = 1'000;
    constexpr std::int64_t Million = 1'000'000;
    if (power < Thousand)
        return std::to_string(power);
    const bool millions = power >= Million;
    // The cast to double comes before the division. Dividing the integers would cut 12,345 down to
    // 12 and lose the decimal.
    const std::string number = core::FormatUpTo(static_cast<double>(power) / (millions ? Million : Thousand), 1);
    // The point is swapped for the German comma before the unit is added. The number holds no
    // other point, since it is not grouped by thousands.
    return core::ReplaceAll(number, ".", T(",", ".")) + (millions ? "M" : "K");
}

std::string AllianceFactionName(AllianceFaction faction) {
    return faction == AllianceFaction::VudeduConfederation ? T("Vudedu-Konföderation", "Vudedu Confederation")
                                                           : "Didurizi Veyra";
}

// Splits the factions just as AllianceFactionName does, with one tested value and one branch for
// the rest, so name and colour stay in step.
Color AllianceFactionColor(AllianceFaction faction) {
    return faction == AllianceFaction::VudeduConfederation ? ui::Cyan : ui::MenuRed;
}

// The default covers the private status and also any value without a case, so an unknown status
// reads as closed rather than open.
std::string AllianceStatusName(AllianceRecruitmentStatus status) {
    switch (status) {
    case AllianceRecruitmentStatus::Open: return T("Offen", "Open");
    case AllianceRecruitmentStatus::Application: return T("Bewerbung", "Application");
    default: return T("Privat", "Private");
    }
}

// Differs from AllianceStatusName only in the English word for Application, which is "Apply" here.
std::string AllianceRecruitmentChoiceName(AllianceRecruitmentStatus status) {
    return status == AllianceRecruitmentStatus::Application ? T("Bewerbung", "Apply") : AllianceStatusName(status);
}

// Uses the same cases as AllianceStatusName. A status added to one needs its case in the other, or
// its name and colour will disagree.
Color AllianceStatusColor(AllianceRecruitmentStatus status) {
    switch (status) {
    case AllianceRecruitmentStatus::Open: return Rgb(91, 239, 132);
    case AllianceRecruitmentStatus::Application: return Rgb(255, 197, 64);
    default: return Rgb(255, 82, 91);
    }
}

// The role names are the same in both languages, so they do not go through T.
std::string AllianceMemberRoleName(protocol::AllianceMemberRole role) {
    switch (role) {
    case protocol::AllianceMemberRole::Leader: return "Leader";
    case protocol::AllianceMemberRole::Officer: return "Commander";
    default: return "Member";
    }
}

// An id such as "wolf" gives "W". The empty id is handled first and gives "?", so the label has
// something to show.
std::string AllianceEmblemLabel(std::string_view emblemId) {
    return emblemId.empty() ? "?" : core::ToUpper(core::Truncate(emblemId, 1));
}

} // namespace zentara::rankings
