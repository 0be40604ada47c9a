/*
 * Answers questions about officers from two constant rosters, one for each side, and builds the
 * default settings of an officer's unit. TryLocate turns an id into a side and an index, and
 * TryGetFemale and Create build on that place. The index carries meaning: the first six places can
 * be selected, the first three of those are men, and the rest hold placeholders. Create copies the
 * roster entry into fresh settings and then lets ApplySpeciality override single values.
 */
#include "rules/OfficerCatalog.h"

#include <array>

namespace zentara::rules::OfficerCatalog {
namespace {

// The views point at string literals, which last for the whole run, so an Entry can be returned by
// value without copying text. The placeholders leave the last three fields empty, and Create makes
// up their retreat lines.
struct Entry {
    std::string_view id;
    std::string_view name;
    std::string_view sprite{};
    std::string_view retreatGerman{};
    std::string_view retreatEnglish{};
};

using Roster = std::array<Entry, OfficersPerFaction>;

// The position is the index that callers pass and that IsSelectable and TryGetFemale judge by, so
// moving an officer within the list can change both answers.
constexpr Roster Alliance{{
    {DariusKane, "Darius Kane", "Units/darius-kane-troop-transport",
     "Darius Kane zieht sich mit seinem Truppentransporter aus der Mission zurück.",
     "Darius Kane withdraws from the mission in his troop transport."},
    {MarcusRhen, "Marcus Rhen", "Units/marcus-rhen",
     "Marcus Rhen bricht die Luftunterstützung ab und zieht sich aus der Mission zurück.",
     "Marcus Rhen calls off air support and withdraws from the mission."},
    {JarekTal, "Jarek Tal", "Units/jarek-tal-command-tank",
     "Jarek Tal zieht sich mit seinem Kommandopanzer aus der Mission zurück.",
     "Jarek Tal withdraws from the mission in his command tank."},
    {ElaraVoss, "Elara Voss", "Units/elara-voss",
     "Elara Voss zieht sich nach dem Absetzen der Infanterie vorübergehend zurück.",
     "Elara Voss temporarily withdraws after deploying the infantry."},
    {LyraSen, "Lyra Sen", "Units/lyra-sen",
     "Lyra Sen schließt ihre Gate-Verbindung und zieht sich aus der Mission zurück.",
     "Lyra Sen closes her gate connection and withdraws from the mission."},
    {TaliaRourke, "Talia Rourke", "Units/talia-rourke",
     "Talia Rourke bricht die Infiltration ab und zieht sich aus der Mission zurück.",
     "Talia Rourke aborts the infiltration and withdraws from the mission."},
    {"alliance-officer-7", "Allianz-Offizier 7"},
    {"alliance-officer-8", "Allianz-Offizier 8"},
}};

constexpr Roster Didurizi{{
    {CassianVeyr, "Cassian Veyr", "Units/cassian-veyr-ulvane-circle",
     "Cassian Veyr verlässt den Ulvane-Kreis und zieht sich aus der Mission zurück.",
     "Cassian Veyr leaves the Ulvane circle and withdraws from the mission."},
    {KaelDraven, "Kael Draven", "Units/kael-draven-command-tank",
     "Kael Draven bricht den Angriff ab und zieht sich mit seinem Kommandopanzer zurück.",
     "Kael Draven breaks off the attack and withdraws in his command tank."},
    // The misspelt picture name is stored in maps and saved matches.
    {VarekThorne, "Varek Thorne", "Units/varke-thorne",
     "Varek Thorne stellt das Artilleriefeuer ein und zieht sich aus der Mission zurück.",
     "Varek Thorne ceases artillery fire and withdraws from the mission."},
    {NyxVar, "Nyx Var", "Units/nyx-var", "Nyx Var löst ihre Illusionen auf und zieht sich aus der Mission zurück.",
     "Nyx Var dissolves her illusions and withdraws from the mission."},
    {SeleneKrynn, "Selene Krynn", "Units/selene-krynn",
     "Selene Krynn bricht den Luftkampf ab und zieht sich mit ihrem Fighter zurück.",
     "Selene Krynn breaks off the aerial engagement and withdraws in her fighter."},
    {MaraVex, "Mara Vex", "Units/mara-vex",
     "Mara Vex bricht den Übernahmeversuch ab und zieht sich aus der Mission zurück.",
     "Mara Vex aborts the takeover attempt and withdraws from the mission."},
    {"didurizi-officer-7", "Didurizi-Offizier 7"},
    {"didurizi-officer-8", "Didurizi-Offizier 8"},
}};

/// Each roster lists three men and then three women.
constexpr int FirstFemaleIndex = 3;

// An index outside 0 to 7 gives an entry of empty views, which Id and Name pass on as empty
// strings.
Entry EntryAt(bool enemy, int index) {
    if (index < 0 || index >= OfficersPerFaction) {
        return {};
    }
    return (enemy ? Didurizi : Alliance)[static_cast<size_t>(index)];
}

void ApplySpeciality(OfficerUnitSettings& settings) {
    // A view into settings.OfficerId, so the id has to be filled in before this call and must not
    // change during it. Officers without a branch keep the defaults of OfficerUnitSettings, such
    // as Attack 5 and Move 2.
    const std::string_view id = settings.OfficerId;
    if (id == KaelDraven) {
        settings.Attack = 6;
        settings.MaxHp = 9;
    } else if (id == VarekThorne) {
        settings.Attack = 6;
    } else if (id == SeleneKrynn) {
        settings.Attack = UnitRules::For(UnitType::Soldier).Attack;
        settings.Move = 10;
    } else if (id == DariusKane || id == ElaraVoss) {
        settings.CargoCapacity = 4;
    } else if (id == LyraSen) {
        settings.Move = UnitRules::For(UnitType::Scout).Move;
    }
}

} // namespace

std::string Id(bool enemy, int index) {
    return std::string(EntryAt(enemy, index).id);
}

std::string Name(bool enemy, int index) {
    return std::string(EntryAt(enemy, index).name);
}

bool IsSelectable(int index) {
    return index >= 0 && index < SelectableOfficersPerFaction;
}

// Placeholder ids are found as well, so Create works for them too. For example, "elara-voss" gives
// the Alliance and index 3.
std::optional<Place> TryLocate(std::string_view officerId) {
    for (const bool enemy : {false, true}) {
        for (int index = 0; index < OfficersPerFaction; ++index) {
            if (EntryAt(enemy, index).id == officerId) {
                return Place{enemy, index};
            }
        }
    }
    return std::nullopt;
}

std::optional<bool> TryGetFemale(std::string_view officerId) {
    const auto place = TryLocate(officerId);
    if (!place || !IsSelectable(place->index)) {
        return std::nullopt;
    }
    // Index 2 gives false and index 3 gives true. The result is an optional, so testing it without
    // reading its value only tells whether there is an answer.
    return place->index >= FirstFemaleIndex;
}

std::optional<OfficerUnitSettings> Create(std::string_view officerId) {
    const auto place = TryLocate(officerId);
    if (!place) {
        return std::nullopt;
    }
    const Entry entry = EntryAt(place->enemy, place->index);
    OfficerUnitSettings settings;
    settings.OfficerId = entry.id;
    settings.DisplayName = entry.name;
    settings.SpriteResourcePath = entry.sprite;
    if (IsSelectable(place->index)) {
        settings.RetreatStatusGerman = entry.retreatGerman;
        settings.RetreatStatusEnglish = entry.retreatEnglish;
    } else {
        // Placeholders have no retreat lines in the roster, so theirs are put together from the
        // display name.
        settings.RetreatStatusGerman = settings.DisplayName + " zieht sich aus der Mission zurück.";
        settings.RetreatStatusEnglish = settings.DisplayName + " withdraws from the mission.";
    }
    // Has to follow the copying above, because it picks its branch by the id.
    ApplySpeciality(settings);
    return settings;
}

std::string_view RequiredOfficerId(OfficerAbilityType ability) {
    using enum OfficerAbilityType;
    switch (ability) {
    case DeployElaraInfantry: return ElaraVoss;
    case MarcusAirStrike: return MarcusRhen;
    case ActivateTaliaHide:
    case TaliaDroneAttack:
    case TaliaRetreat: return TaliaRourke;
    case CreateLyraGate:
    case RemoveLyraGate: return LyraSen;
    case CassianCaptureGate:
    case CassianDestroyGate:
    case CassianConvertUnit: return CassianVeyr;
    case KaelBlitzkrieg: return KaelDraven;
    case JarekBreachingOrder: return JarekTal;
    case VarekArtillery: return VarekThorne;
    case NyxFreeze:
    case NyxGhosts: return NyxVar;
    case MaraTakeover: return MaraVex;
    // An ability without a case ends up here and counts as nobody's, so a new officer ability
    // needs its own line above.
    default: return {};
    }
}

} // namespace zentara::rules::OfficerCatalog
