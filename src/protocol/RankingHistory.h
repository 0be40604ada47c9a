#pragma once

#include "protocol/Alliance.h"

namespace zentara::protocol {

struct HistoricalMonthlyParticipantData {
    std::string PlayerId;
    std::string DisplayName;
    std::string Faction;
    bool IsBot = false;
    int64_t Rating = 0;
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t Matches = 0;
    double WinRate = 0;
};
ZENTARA_RECORD(HistoricalMonthlyParticipantData, PlayerId, DisplayName, Faction, IsBot, Rating, Wins, Losses, Matches,
               WinRate)

struct HistoricalYearlyParticipantData {
    std::string PlayerId;
    std::string DisplayName;
    std::string Faction;
    bool IsBot = false;
    int32_t YearPoints = 0;
    int32_t MonthlyWins = 0;
    int32_t TopThreeCount = 0;
    int32_t CountedMonths = 0;
    int32_t TotalWins = 0;
    int32_t TotalLosses = 0;
    int32_t TotalMatches = 0;
    double AggregatedWinRate = 0;
    double AverageMonthlyRating = 0;
    int32_t FinalRank = 0;
};
ZENTARA_RECORD(HistoricalYearlyParticipantData, PlayerId, DisplayName, Faction, IsBot, YearPoints, MonthlyWins,
               TopThreeCount, CountedMonths, TotalWins, TotalLosses, TotalMatches, AggregatedWinRate,
               AverageMonthlyRating, FinalRank)

/// An alliance in a finalised month or year. The last three fields are set for a year only.
struct AllianceRankingEntryData {
    std::string AllianceId;
    std::string Name;
    std::string Tag;
    std::string EmblemId;
    AllianceFaction Faction = AllianceFaction::VudeduConfederation;
    int32_t MemberCount = 0;
    int64_t Power = 0;
    int32_t Rank = 0;
    int32_t YearPoints = 0;
    int32_t MonthlyWins = 0;
    int32_t CountedMonths = 0;
};
ZENTARA_RECORD(AllianceRankingEntryData, AllianceId, Name, Tag, EmblemId, Faction, MemberCount, Power, Rank, YearPoints,
               MonthlyWins, CountedMonths)

/// A finalised month. Its lists run from the best down.
struct MonthlyRankingSnapshotData {
    int32_t Year = 0;
    int32_t Month = 0;
    std::optional<UtcTime> FinalizedAt;
    std::string FinalizeEventId;
    std::string Status;
    std::vector<HistoricalMonthlyParticipantData> Participants;
    std::vector<HistoricalMonthlyParticipantData> TopThree;
    std::optional<HistoricalMonthlyParticipantData> BestVudedu;
    std::optional<HistoricalMonthlyParticipantData> BestDidurizi;
    std::vector<AllianceRankingEntryData> Alliances;
};
ZENTARA_RECORD(MonthlyRankingSnapshotData, Year, Month, FinalizedAt, FinalizeEventId, Status, Participants, TopThree,
               BestVudedu, BestDidurizi, Alliances)

/// A finalised year. Its lists run from the best down.
struct YearlyRankingSnapshotData {
    int32_t Year = 0;
    std::string Status;
    std::optional<UtcTime> FinalizedAt;
    std::string FinalizeEventId;
    std::vector<HistoricalYearlyParticipantData> Participants;
    std::vector<HistoricalYearlyParticipantData> TopThree;
    std::optional<HistoricalYearlyParticipantData> BestVudedu;
    std::optional<HistoricalYearlyParticipantData> BestDidurizi;
    std::vector<AllianceRankingEntryData> Alliances;
};
ZENTARA_RECORD(YearlyRankingSnapshotData, Year, Status, FinalizedAt, FinalizeEventId, Participants, TopThree,
               BestVudedu, BestDidurizi, Alliances)

/// The words by which a failure's message tells a period without a finalised ranking from an outage.
/// They are compared ignoring case.
inline constexpr std::string_view NotFinalizedWords = "not finalized";

} // namespace zentara::protocol
