/*
 * Holds the fixed table of awards and answers two questions from it: which award has a given id,
 * and how the whole catalogue is listed. Both answers are pointers into one constant array, so
 * they stay valid for the whole run and nobody owns or frees them. The order of the table does not
 * reach the listing, which is sorted anew at each call. Texts are kept as German and English
 * pairs, German first, and the language is picked only when Text() is called.
 */
#include "social/AwardCatalog.h"

#include "assets/Pictures.h"
#include "core/Text.h"

#include <algorithm>

namespace zentara::social {
namespace {

using enum AwardCategory;

// For awards without a tier. Readers have to test Text() for emptiness before they add a
// separator, as the admin overview does.
constexpr Bilingual NoTier{};
constexpr Bilingual Bronze{"Bronze", "Bronze"};
constexpr Bilingual Silver{"Silber", "Silver"};
constexpr Bilingual Gold{"Gold", "Gold"};
constexpr Bilingual Platinum{"Platin", "Platinum"};
constexpr Bilingual Legendary{"Legendär", "Legendary"};
constexpr Bilingual Kickstarter{"Kickstarter", "Kickstarter"};

// Names for the IsImplemented column, so that a row can be read without counting its positional
// values. In the admin overview the flag decides the colour, the condition and the status text of
// an award.
constexpr bool Granted = true;
constexpr bool NotYet = false;
// Lies outside the atlas indices, which run from 0 in the table, so it can mark the one award
// whose picture is not in the atlas. AwardDefinition::Sprite tests for it before it uses the
// index.
constexpr int FounderBadgeIndex = -1;

// clang-format off
constexpr AwardDefinition Definitions[] = {
    {"monthly-winner", Ranking, Gold, 300, 0, Granted,
     {"Monatssieger", "Monthly Winner"},
     {"Platz 1 in einem abgeschlossenen Monatsranking.", "Rank 1 in a completed monthly ranking."}},
    {"monthly-second", Ranking, Silver, 240, 1, Granted,
     {"Monatsplatz 2", "Monthly Runner-up"},
     {"Platz 2 in einem abgeschlossenen Monatsranking.", "Rank 2 in a completed monthly ranking."}},
    {"monthly-third", Ranking, Bronze, 230, 2, Granted,
     {"Monatsplatz 3", "Monthly Third"},
     {"Platz 3 in einem abgeschlossenen Monatsranking.", "Rank 3 in a completed monthly ranking."}},
    {"yearly-winner", Ranking, Gold, 500, 3, Granted,
     {"Jahressieger", "Yearly Winner"},
     {"Platz 1 in einem abgeschlossenen Jahresranking.", "Rank 1 in a completed yearly ranking."}},
    {"yearly-second", Ranking, Silver, 420, 1, Granted,
     {"Jahresplatz 2", "Yearly Runner-up"},
     {"Platz 2 in einem abgeschlossenen Jahresranking.", "Rank 2 in a completed yearly ranking."}},
    {"yearly-third", Ranking, Bronze, 380, 2, Granted,
     {"Jahresplatz 3", "Yearly Third"},
     {"Platz 3 in einem abgeschlossenen Jahresranking.", "Rank 3 in a completed yearly ranking."}},
    {"yearly-faction-best-helion", Ranking, NoTier, 360, 6, Granted,
     {"Vudedu Commander des Jahres", "Vudedu Commander of the Year"},
     {"Bester Vudedu-Kommandant eines abgeschlossenen Jahres.",
      "Highest-ranked Vudedu commander of a completed year."}},
    {"yearly-faction-best-dominion", Ranking, NoTier, 360, 5, Granted,
     {"Didurizi Commander des Jahres", "Didurizi Commander of the Year"},
     {"Bester Didurizi-Kommandant eines abgeschlossenen Jahres.",
      "Highest-ranked Didurizi commander of a completed year."}},
    {"tournament-winner", Ranking, NoTier, 280, 4, NotYet,
     {"Turniersieger", "Tournament Winner"},
     {"Sieger eines abgeschlossenen Turniers.", "Winner of a completed tournament."}},
    {"faction-best-dominion", Ranking, NoTier, 260, 5, Granted,
     {"Fraktionsbester Didurizi", "Didurizi Faction Best"},
     {"Bestplatzierter Didurizi-Kommandant eines abgeschlossenen Zeitraums.",
      "Highest-ranked Didurizi commander in a completed period."}},
    {"faction-best-helion", Ranking, NoTier, 260, 6, Granted,
     {"Fraktionsbester Vudedu", "Vudedu Faction Best"},
     {"Bestplatzierter Vudedu-Kommandant eines abgeschlossenen Zeitraums.",
      "Highest-ranked Vudedu commander in a completed period."}},
    {"season-champion", Ranking, NoTier, 400, 7, NotYet,
     {"Saison-Champion", "Season Champion"},
     {"Sieger einer abgeschlossenen Saison.", "Winner of a completed season."}},
    {"pvp-veteran-bronze", Combat, Bronze, 110, 8, Granted,
     {"PvP-Veteran Bronze", "PvP Veteran Bronze"},
     {"50 PvP-Siege.", "50 PvP wins."}},
    {"pvp-veteran-silver", Combat, Silver, 120, 9, Granted,
     {"PvP-Veteran Silber", "PvP Veteran Silver"},
     {"250 PvP-Siege.", "250 PvP wins."}},
    {"pvp-veteran-gold", Combat, Gold, 130, 10, Granted,
     {"PvP-Veteran Gold", "PvP Veteran Gold"},
     {"500 PvP-Siege.", "500 PvP wins."}},
    {"pvp-veteran-platinum", Combat, Platinum, 140, 11, Granted,
     {"PvP-Veteran Platin", "PvP Veteran Platinum"},
     {"1.000 PvP-Siege.", "1,000 PvP wins."}},
    {"pvp-veteran-legendary", Combat, Legendary, 180, 12, Granted,
     {"PvP-Veteran Legendär", "PvP Veteran Legendary"},
     {"2.500 PvP-Siege.", "2,500 PvP wins."}},
    {"win-streak", Combat, NoTier, 150, 13, Granted,
     {"Siegesserie", "Win Streak"},
     {"10 PvP-Siege in Folge.", "10 consecutive PvP wins."}},
    {"undefeated", Combat, NoTier, 190, 14, NotYet,
     {"Unbezwungen", "Undefeated"},
     {"Ein abgeschlossener Monat ohne Niederlage.", "A completed month without a loss."}},
    {"tactician", Combat, NoTier, 145, 15, Granted,
     {"Taktiker", "Tactician"},
     {"Mindestens 75 % Siegquote nach 20 Matches.", "At least a 75% win rate after 20 matches."}},
    {"giant-killer", Combat, NoTier, 170, 16, Granted,
     {"Giant Killer", "Giant Killer"},
     {"Einen Gegner mit mindestens 500 mehr Rankingpunkten besiegt.",
      "Defeated an opponent rated at least 500 points higher."}},
    {"match-veteran-bronze", Combat, Bronze, 80, 17, Granted,
     {"Veteran I", "Veteran I"},
     {"100 Matches gespielt.", "Played 100 matches."}},
    {"match-veteran-silver", Combat, Silver, 90, 17, Granted,
     {"Veteran II", "Veteran II"},
     {"500 Matches gespielt.", "Played 500 matches."}},
    {"match-veteran-gold", Combat, Gold, 100, 17, Granted,
     {"Veteran III", "Veteran III"},
     {"1.000 Matches gespielt.", "Played 1,000 matches."}},
    {"alliance-champion", Alliance, NoTier, 210, 18, NotYet,
     {"Allianz-Champion", "Alliance Champion"},
     {"Mit einer Allianz einen Wettbewerb gewonnen.", "Won a competition with an alliance."}},
    {"alliance-veteran", Alliance, NoTier, 105, 19, NotYet,
     {"Allianz-Veteran", "Alliance Veteran"},
     {"Langjähriger Einsatz für eine Allianz.", "Long-standing service to an alliance."}},
    {"team-player", Alliance, NoTier, 70, 20, Granted,
     {"Teamplayer", "Team Player"},
     {"Aktives Mitglied einer Allianz.", "Active member of an alliance."}},
    {"diplomat", Alliance, NoTier, 125, 21, NotYet,
     {"Diplomat", "Diplomat"},
     {"Besondere diplomatische Leistung.", "Special diplomatic achievement."}},
    {"researcher", Special, NoTier, 75, 22, NotYet,
     {"Forscher", "Researcher"},
     {"Forschungs-Events oder -Missionen abgeschlossen.", "Completed research events or missions."}},
    {"logistician", Special, NoTier, 75, 23, NotYet,
     {"Logistiker", "Logistician"},
     {"Besondere Leistung in der Ressourcenlogistik.", "Special achievement in resource logistics."}},
    {"strategist", Special, NoTier, 135, 24, NotYet,
     {"Stratege", "Strategist"},
     {"Besondere strategische Leistung.", "Special strategic achievement."}},
    {"explorer", Special, NoTier, 115, 25, NotYet,
     {"Entdecker", "Explorer"},
     {"Eine Sondermission abgeschlossen.", "Completed a special mission."}},
    {"legacy", Special, NoTier, 220, 26, NotYet,
     {"Legacy", "Legacy"},
     {"Historische Saison- oder Legacy-Auszeichnung.", "Historic season or legacy award."}},
    {"kickstarter-founder", Special, Kickstarter, 600, FounderBadgeIndex, Granted,
     {"Founder", "Founder"},
     {"Exklusive Kickstarter-Founder-Auszeichnung.", "Exclusive Kickstarter Founder award."}},
};
// clang-format on

bool ComesBefore(const AwardDefinition* left, const AwardDefinition* right) {
    // Enumerators compare by their declared order, so Ranking comes first and Special last. Moving
    // an enumerator in AwardCategory moves its whole group in the listing.
    if (left->Category != right->Category)
        return left->Category < right->Category;
    // The comparison is turned round to put the higher priority first: within Ranking, 500 for the
    // yearly winner comes before 420 for the yearly second, and that before 400 for the season
    // champion.
    if (left->SortPriority != right->SortPriority)
        return left->SortPriority > right->SortPriority;
    // Settles equal priorities, and depends on the language. The researcher and the logistician
    // both have 75: in German "Forscher" precedes "Logistiker", in English "Logistician" precedes
    // "Researcher". The test must stay a strict one, since std::sort requires that an award never
    // comes before itself.
    return core::CompareIgnoreCase(left->Name.Text(), right->Name.Text()) < 0;
}

} // namespace

// Several awards may share one atlas picture: the monthly and the yearly second place both use
// index 1, and the three match veterans all use 17. A picture therefore does not identify an
// award; only the id does.
platform::Sprite AwardDefinition::Sprite(const assets::Pictures& pictures) const {
    return AtlasIndex == FounderBadgeIndex ? pictures.FounderBadge() : pictures.AwardIcon(AtlasIndex);
}

// Gives the heading in capitals and in the current language.
std::string AwardCategoryName(AwardCategory category) {
    switch (category) {
    // Needs no translation, being the same word in both languages.
    case Ranking: return "RANKING";
    case Combat: return T("KAMPF", "COMBAT");
    case Alliance: return T("ALLIANZ", "ALLIANCE");
    // Leaves the switch for the final return, which thereby also serves a value outside the
    // enumerators, so every path returns a text. Without a default label, a compiler can still
    // warn when a new category is not handled here.
    case Special: break;
    }
    // Reached by Special and by any number that was cast to the enum without matching an
    // enumerator.
    return T("SPEZIAL / LEGACY", "SPECIAL / LEGACY");
}

// Ids are compared exactly, including upper and lower case. The search goes through the table from
// the top, so if an id were entered twice the first row would win and the second could not be
// reached by id.
const AwardDefinition* AwardCatalog::TryGet(std::string_view id) {
    const auto found = std::find_if(std::begin(Definitions), std::end(Definitions),
                                    [id](const AwardDefinition& award) { return award.Id == id; });
    // The iterators of an array are plain pointers, so the hit can be returned as it is. The end
    // pointer must be turned into null because it points past the last row and may not be read.
    return found == std::end(Definitions) ? nullptr : found;
}

// The caller gets a vector of its own and may reorder it freely; only the awards behind the
// pointers are shared.
std::vector<const AwardDefinition*> AwardCatalog::All() {
    std::vector<const AwardDefinition*> awards;
    // The loop variable has to be a reference. With a copy, each stored address would be that of a
    // local variable which is gone after its pass.
    for (const AwardDefinition& award : Definitions)
        awards.push_back(&award);
    // Names are compared in the language of this moment. A caller that keeps the result across a
    // change of language keeps the old order among equal priorities until it calls again.
    std::sort(awards.begin(), awards.end(), ComesBefore);
    return awards;
}

} // namespace zentara::social
