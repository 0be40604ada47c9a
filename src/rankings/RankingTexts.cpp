/*
 * Looks up league names, rank ranges and colors in one table, and formats counts for the chosen
 * language.
 */
#include "rankings/RankingTexts.h"

#include "core/Localization.h"
#include "core/Numbers.h"

#include <algorithm>
#include <array>

namespace zentara::rankings {
namespace {

struct LeagueLook {
    Bilingual name;
    Bilingual range;
    Color color;
};

// The index is the numeric value of the league, so the order has to follow that enum, and the
// entry for players outside the leagues has to stay last.
constexpr std::array<LeagueLook, 4> Leagues{{
    {{"GOLDLIGA", "GOLD LEAGUE"}, {"RANG 1 – 1.000", "RANK 1 – 1,000"}, Rgb(255, 205, 69)},
    {{"SILBERLIGA", "SILVER LEAGUE"}, {"RANG 1.001 – 5.000", "RANK 1,001 – 5,000"}, Rgb(188, 207, 218)},
    {{"BRONZELIGA", "BRONZE LEAGUE"}, {"RANG 5.001 – 10.000", "RANK 5,001 – 10,000"}, Rgb(213, 117, 64)},
    {{"AUSSERHALB DER LIGEN", "OUTSIDE THE LEAGUES"}, {"RANG 10.001+", "RANK 10,001+"}, Rgb(95, 126, 145)},
}};

const LeagueLook& LookOf(protocol::PlayerLeague league) {
    // Values past the table end on its last entry: with four entries, 7 becomes min(7, 3) = 3.
    return Leagues[std::min(static_cast<std::size_t>(league), Leagues.size() - 1)];
}

} // namespace

std::string RankingLeagueName(protocol::PlayerLeague league) {
    return LookOf(league).name.Text();
}

std::string RankingLeagueRange(protocol::PlayerLeague league) {
    return LookOf(league).range.Text();
}

Color RankingLeagueColor(protocol::PlayerLeague league) {
    return LookOf(league).color;
}

std::string FormatCount(std::int64_t value) {
    return core::FormatGrouped(value, Localization::IsGerman() ? '.' : ',');
}

} // namespace zentara::rankings
