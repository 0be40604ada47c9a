/*
 * Builds the wording of the info cards, passing a German and an English version of each text to T
 * or keeping both in a table. OfficerDescription is the way in for a unit: an ordinary one gets
 * its type's text, an officer the summary of the specials followed by the fate in defeat. Many
 * numbers in the texts are plain literals, and only a few come from the unit or its settings. A
 * change to a rule therefore has to be repeated here, in both languages.
 */
#include "board/CardTexts.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "rules/OfficerCatalog.h"
#include "rules/UnitState.h"

#include <algorithm>

namespace zentara::board {

using rules::BoostType;
using rules::TerrainType;
using rules::UnitState;
using rules::UnitType;
namespace Officers = rules::OfficerCatalog;

namespace {

// Holds both languages instead of a finished string, so the table can be a compile-time constant
// and the language is picked only when OfficerSummary calls Text().
struct FixedSummary {
    std::string_view officerId;
    Bilingual text;
};

/// The officers whose specials do not depend on their settings.
constexpr FixedSummary FixedSummaries[] = {
    {Officers::CassianVeyr,
     {"Übernimmt oder zerstört Gate-Verbindungen im Radius 5 · konvertiert eine gewöhnliche Allianz-Einheit mit 50/25/10 % Chance je nach Entfernung · Abklingzeit 3 Runden",
      "Captures or destroys gate connections within radius 5 · converts one regular Alliance unit with a 50/25/10% chance based on distance · cooldown 3 rounds"}},
    {Officers::KaelDraven,
     {"Blitzkrieg: sofortige Bewegung auf ein freies Feld in bis zu 5 Feldern Entfernung · Abklingzeit 5 Runden",
      "Blitzkrieg: immediately moves to a free tile up to 5 tiles away · cooldown 5 rounds"}},
    {Officers::VarekThorne,
     {"Feuert bei jedem Angriff zwei Salven, während der Gegner nur einmal zurückschießt · fordert einmal pro Mission 3 gewöhnliche Artillerieeinheiten im Radius 2 an",
      "Fires two salvos with every attack while the enemy fires back only once · calls in 3 regular artillery units within radius 2 once per mission"}},
    {Officers::NyxVar,
     {"Friert einmal pro Mission alle aktuellen Allianz-Einheiten für 2 Runden ein · beschwört einmal pro Mission 4 zufällig verteilte, kampflose Ghost-Täuschkörper",
      "Freezes all current Alliance units for 2 rounds once per mission · summons 4 randomly distributed, non-combat ghost decoys once per mission"}},
    {Officers::SeleneKrynn,
     {"Fighter mit Flugreichweite 10 ohne Weg- oder Geländekosten · Angriffsstärke einer Soldateneinheit · 50 % Ausweichchance gegen jeden Treffer · andere Didurizi-Einheiten im Radius 5 erhalten für einen Zug +1 ATK",
      "Fighter with flight range 10 ignoring paths and terrain · soldier-level attack · 50% chance to evade every hit · other Didurizi units within radius 5 gain +1 ATK for one turn"}},
    {Officers::MaraVex,
     {"Versucht statt Angriff oder Bewegung ein Allianz-Asset zu übernehmen · 25 % Chance bis Radius 5, 15 % bei Radius 6–10 · Offiziere und HQ sind immun",
      "Attempts to take over an Alliance asset instead of attacking or moving · 25% chance within radius 5, 15% at radius 6–10 · officers and HQ are immune"}},
    {Officers::LyraSen,
     {"Platziert ein Allianz-Gate-Paar mit frei wählbarem Ziel; mit ausgewählter Lyra ein Gate anklicken, um beide abzubauen.",
      "Places an Alliance gate pair with a freely chosen destination; select Lyra and click a gate to remove both."}},
};

// A limit of 0 or less means no limit and is shown as a word, which is why the placeholder takes a
// string. An interval below 1 is shown as 1. With interval 0 and limit 2 the English text reads
// "cooldown 1 rounds · max 2 per level · 1–3 damage".
std::string MarcusSummary(const rules::OfficerUnitSettings& marcus) {
    // Fixed here and not read from the officer's settings, so it has to follow the damage rule by
    // hand.
    constexpr int HighestDamage = 3;
    const std::string limit =
        marcus.AirStrikeLimit > 0 ? std::to_string(marcus.AirStrikeLimit) : T("unbegrenzt", "unlimited");
    return T("Manueller Luftschlag · Abklingzeit {0} Runden · max. {1} im Level · 1–{2} Schaden",
             "Manual air strike · cooldown {0} rounds · max {1} per level · 1–{2} damage",
             std::max(1, marcus.AirStrikeInterval), limit, HighestDamage);
}

// Needs a unit whose Officer is set, since it is dereferenced at once; OfficerDescription checks
// IsOfficer() first. The fixed table is searched before the officers whose text takes numbers, and
// what remains is described by its cargo capacity.
std::string OfficerSummary(const UnitState& unit) {
    const rules::OfficerUnitSettings& officer = *unit.Officer;
    // The first matching entry wins, so an officer listed in the table never reaches the branches
    // below. One whose text starts to depend on settings has to leave the table.
    for (const FixedSummary& summary : FixedSummaries) {
        if (unit.IsOfficer(summary.officerId))
            return summary.text.Text();
    }
    if (unit.IsOfficer(Officers::MarcusRhen))
        return MarcusSummary(officer);
    if (unit.IsOfficer(Officers::ElaraVoss)) {
        // The first number is what is aboard now, not the capacity, so the text changes as units
        // board and leave. A return delay below 1 is shown as 1.
        return T("Setzt alle {0} Infanterieeinheiten im Umkreis von 2 Feldern ab · Rückkehr nach {1} Runden",
                 "Deploys all {0} infantry units within 2 tiles · returns after {1} rounds", unit.CargoCount(),
                 std::max(1, officer.ElaraReturnDelay));
    }
    if (unit.IsOfficer(Officers::TaliaRourke)) {
        // Only the length of the defence penalty comes from the settings, shown as at least 1. The
        // hiding time, cooldown, retreat distance and radius are part of the wording.
        return T(
            "Tarnt sich 5 Runden, greift einmal verborgen an und zieht sich bis zu 3 Felder zurück · Tarn-Abklingzeit 3 Runden · Drohnen-Angriff Radius 5, −1 DEF für {0} Runden",
            "Hides for 5 rounds, attacks once while hidden and retreats up to 3 tiles · hide cooldown 3 rounds · drone strike radius 5, −1 DEF for {0} rounds",
            std::max(1, officer.TaliaDroneDebuffDuration));
    }
    // Officers without a text of their own are told apart by capacity: 0 or 1 gives the plain
    // label, 2 or more the transport text with the number filled in.
    if (unit.CargoCapacity() < 2)
        return T("Offizierseinheit", "Officer unit");
    return T("Transportiert bis zu {0} Bodeneinheiten; keine Flugzeuge.",
             "Carries up to {0} ground units; no aircraft.", unit.CargoCapacity());
}

// Every mode other than Retreat reads as permanent destruction, so a mode added to the enum gets
// that sentence until it has a branch here.
std::string DefeatLine(rules::OfficerDefeatMode mode) {
    if (mode == rules::OfficerDefeatMode::Retreat)
        return T("Zieht sich bei einer Niederlage aus der Mission zurück.",
                 "Withdraws from the mission when defeated.");
    return T("Kann in dieser Mission endgültig zerstört werden.", "Can be permanently destroyed in this mission.");
}

} // namespace

// A type without a case gives an empty string. Because of the default, compilers usually do not
// warn about a type that was added and forgotten here.
std::string UnitDescription(UnitType type) {
    switch (type) {
    case UnitType::Mech: return T("ALL-TERRAIN-EINHEIT. HOHE VERTEIDIGUNG.", "ALL-TERRAIN UNIT. HIGH DEFENCE.");
    case UnitType::Tank: return T("SCHWERE PANZERUNG. STARKER ANGRIFF.", "HEAVY ARMOUR. HIGH ATTACK.");
    case UnitType::Scout: return T("SCHNELLER SPÄHER. LEICHT GEPANZERT.", "FAST SCOUT. LIGHT ARMOUR.");
    case UnitType::Artillery: return T("GROSSE REICHWEITE. LANGSAME BEWEGUNG.", "LONG RANGE. SLOW MOVEMENT.");
    case UnitType::HQ: return T("BEFESTIGTES HAUPTQUARTIER. STATIONÄR.", "FORTIFIED HEADQUARTERS. STATIONARY.");
    case UnitType::Aircraft:
        return T("TRANSPORTIERT 1 BODENEINHEIT. STRASSE ODER FREIES FELD.",
                 "CARRIES 1 GROUND UNIT. ROAD OR OPEN TILE.");
    case UnitType::Soldier:
        return T("VIELSEITIGE INFANTERIE. FLEXIBEL EINSETZBAR.", "VERSATILE INFANTRY. FLEXIBLE DEPLOYMENT.");
    default: return {};
    }
}

// HQ and Aircraft have no case and so give an empty string, although UnitDescription has a text
// for both. Ranges, bonuses and durations are written out in the wording, not read from the rules.
std::string UnitAbilityDescription(UnitType type) {
    switch (type) {
    case UnitType::Mech:
        return T("Nahkampf: +1 ATK / Gegner −1 DEF · Schild: +1 DEF / Gegner −1 ATK · 8 Nachbarfelder, 2 Runden",
                 "Melee: +1 ATK / enemy −1 DEF · Shield: +1 DEF / enemy −1 ATK · 8 adjacent tiles, 2 rounds");
    case UnitType::Tank:
        return T("Unterstützungsfeuer · angrenzende Verbündete: +1 ATK und +1 DEF für 2 Runden · Panzer ausgenommen",
                 "Support fire · adjacent allies: +1 ATK and +1 DEF for 2 rounds · excludes the tank");
    case UnitType::Scout:
        return T("Ziel markieren · Gegner bis 10 Felder: −1 DEF für 2 Runden · Abklingzeit 2 Runden",
                 "Mark target · enemy within 10 tiles: −1 DEF for 2 rounds · cooldown 2 rounds");
    case UnitType::Artillery:
        return T("Unterdrückung · Gegner bis 10 Felder: −1 ATK und −1 MOV für 2 Runden",
                 "Suppression · enemy within 10 tiles: −1 ATK and −1 MOV for 2 rounds");
    case UnitType::Soldier:
        return T("Befestigen · +1 DEF, solange die Einheit ihre Stellung nicht verlässt · Abklingzeit 2 Runden",
                 "Fortify · +1 DEF while the unit remains in position · cooldown 2 rounds");
    default: return {};
    }
}

std::string OfficerDescription(const UnitState& unit) {
    // This check also guards the access to unit.Officer below: an ordinary unit leaves here with
    // its type's text and no line about defeat.
    if (!unit.IsOfficer())
        return UnitDescription(unit.Type);
    return OfficerSummary(unit) + " · " + DefeatLine(unit.Officer->DefeatMode);
}

// The text begins with its own separator, so a caller can append it to another line without
// checking for cargo: with 2 of 4 places taken it is " · CARGO 2/4: " and the two names, and
// without cargo it adds nothing.
std::string CargoDescription(const UnitState& unit) {
    if (!unit.HasCargo())
        return {};
    std::vector<std::string> names;
    // Names are listed in the order in which the cargo is enumerated, and two units of the same
    // type appear twice, so the list is not grouped by type.
    for (const rules::UnitPtr& carried : unit.EnumerateCargo())
        names.push_back(rules::UnitName(carried->Type));
    return T(" · FRACHT {0}/{1}: {2}", " · CARGO {0}/{1}: {2}", unit.CargoCount(), unit.CargoCapacity(),
             core::Join(names, ", "));
}

// Terrain without a case reads as open ground without modifiers, so this never returns an empty
// string. A new terrain with an effect needs its own case, or the card will deny that effect.
std::string TerrainDescription(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Road:
        return T("ERHÖHT DIE BEWEGUNGSREICHWEITE VON BODENEINHEITEN.", "INCREASES THE MOVEMENT RANGE OF GROUND UNITS.");
    case TerrainType::Forest:
        return T("ERHÖHT DIE VERTEIDIGUNG, KOSTET ABER MEHR BEWEGUNG.", "INCREASES DEFENCE, BUT COSTS MORE MOVEMENT.");
    case TerrainType::Hill:
        return T("ERHÖHT DEN ANGRIFF, KOSTET ABER MEHR BEWEGUNG.", "INCREASES ATTACK, BUT COSTS MORE MOVEMENT.");
    case TerrainType::Swamp: return T("KOSTET BODENEINHEITEN MEHR BEWEGUNG.", "COSTS GROUND UNITS MORE MOVEMENT.");
    case TerrainType::Stronghold:
        return T("BEFESTIGTE STELLUNG MIT ERHÖHTEM ANGRIFF.", "FORTIFIED POSITION WITH INCREASED ATTACK.");
    case TerrainType::Water: return T("FÜR EINHEITEN UNPASSIERBAR.", "IMPASSABLE TO UNITS.");
    default: return T("OFFENES GELÄNDE OHNE MODIFIKATOREN.", "OPEN TERRAIN WITHOUT MODIFIERS.");
    }
}

// A boost type without a case gives an empty string, which tells the caller that there is nothing
// to show. The +1 is part of the wording.
std::string BoostInformation(BoostType boost) {
    switch (boost) {
    case BoostType::Attack: return T("BESETZT: +1 ANGRIFF FÜR DAS TEAM", "OCCUPIED: +1 ATTACK FOR THE TEAM");
    case BoostType::Defence: return T("BESETZT: +1 VERTEIDIGUNG FÜR DAS TEAM", "OCCUPIED: +1 DEFENCE FOR THE TEAM");
    case BoostType::Speed: return T("BESETZT: +1 BEWEGUNG FÜR DAS TEAM", "OCCUPIED: +1 MOVEMENT FOR THE TEAM");
    default: return {};
    }
}

} // namespace zentara::board
