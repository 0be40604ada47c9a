/*
 * Supplies the wording for a cell: titles and descriptions in German or English, and short badge
 * codes that are the same in both. Code and description of a special tile share one row of a
 * table, which TextsOf searches; terrains, boosts and mission objectives are chosen by switches.
 * CellCode joins the two kinds of badge and lets the special tile win. Values without a text
 * mostly give an empty result, which callers can take as nothing to show.
 */
#include "assets/TileTexts.h"

#include "core/Localization.h"
#include "rules/SpecialTileSettings.h"

namespace zentara::assets {
namespace {

using rules::MissionObjectiveLogic;
using rules::SpecialTileType;
using rules::TerrainType;

// A default entry, with no tile and an empty code, doubles as the answer for types that have no
// row.
struct SpecialTileText {
    SpecialTileType tile = SpecialTileType::None;
    std::string_view code;
    Bilingual description;
};

// A new special tile type needs a row here, or both its badge and its description stay empty. The
// first row for a type is the one that counts.
constexpr SpecialTileText SpecialTileTexts[] = {
    {SpecialTileType::Industrial,
     "IN",
     {"BEGEHBARES INDUSTRIEGELÄNDE FÜR BASEN UND ANLAGEN.", "PASSABLE INDUSTRIAL TERRAIN FOR BASES AND COMPLEXES."}},
    {SpecialTileType::LandingZone,
     "LZ",
     {"LANDET IM TAKT DIE GEWÄHLTE EINHEIT, WENN DAS FELD FREI IST.",
      "LANDS THE SELECTED UNIT AT EACH INTERVAL IF THE TILE IS OPEN."}},
    {SpecialTileType::UlvaneObjective,
     "X",
     {"MARKIERTER STORYPUNKT FÜR ENTDECKUNG, INTERAKTION ODER COUNTDOWN.",
      "A HIGHLIGHTED STORY POINT FOR DISCOVERY, INTERACTION OR A COUNTDOWN."}},
    {SpecialTileType::VictoryGoal,
     "G",
     {"DIE ERSTE EINHEIT, DIE DAS ZIEL ERREICHT, GEWINNT DIE SCHLACHT.",
      "THE FIRST UNIT TO REACH THE GOAL WINS THE BATTLE."}},
    {SpecialTileType::JumpGate,
     "JG",
     {"TELEPORTIERT ERLAUBTE EINHEITEN ZUM ERSTEN FREIEN GATE DESSELBEN KANALS.",
      "TELEPORTS ALLOWED UNITS TO THE FIRST OPEN GATE ON THE SAME CHANNEL."}},
    {SpecialTileType::SupplyCrate,
     "NS",
     {"LIEFERT BEI BETRETEN ODER DIREKTER ANNÄHERUNG EINE EINHEIT UND VERBRAUCHT EINE NUTZUNG.",
      "SPAWNS A UNIT ON ENTRY OR DIRECT APPROACH AND SPENDS ONE USE."}},
    {SpecialTileType::Recruitment,
     "R",
     {"STELLT IM TAKT DIE GEWÄHLTE VERSTÄRKUNG AUF, WENN DAS FELD FREI IST.",
      "SPAWNS THE SELECTED REINFORCEMENT AT EACH INTERVAL IF THE TILE IS OPEN."}},
    {SpecialTileType::Factory,
     "F",
     {"ANKLICKEN, EINHEIT BESTELLEN UND EIGENE BAUZÜGE ABWARTEN; DAS FELD MUSS DANN FREI SEIN.",
      "CLICK, ORDER A UNIT AND WAIT YOUR PRODUCTION TURNS; THE TILE MUST THEN BE OPEN."}},
    {SpecialTileType::Hospital,
     "MED",
     {"HEILT EINE ERLAUBTE EINHEIT ZU BEGINN JEDER VOLLEN RUNDE BIS ZU IHREN MAXIMALEN HP.",
      "HEALS AN ALLOWED UNIT AT THE START OF EACH FULL ROUND, UP TO ITS MAXIMUM HP."}},
};

// Searches row by row, which is cheap for nine rows. None has no row and so gets the empty entry.
SpecialTileText TextsOf(SpecialTileType special) {
    for (const SpecialTileText& texts : SpecialTileTexts) {
        if (texts.tile == special) {
            return texts;
        }
    }
    return {};
}

} // namespace

// Titles are in mixed case, unlike the descriptions in capitals. Any terrain without a case of its
// own is called a plain, so a newly added one would be too until it gets a case here.
std::string TerrainTitle(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Road: return T("Straße", "Road");
    case TerrainType::Forest: return T("Wald", "Forest");
    case TerrainType::Hill: return T("Hügel", "Hill");
    case TerrainType::Swamp: return T("Sumpf", "Swamp");
    case TerrainType::Stronghold: return T("Festung", "Stronghold");
    case TerrainType::Water: return T("Kühlwasser", "Coolant water");
    default: return T("Ebene", "Plain");
    }
}

std::string SpecialTileDescription(SpecialTileType special) {
    // The language is chosen at the time of the call, so a stored result doesn't follow a later
    // change of language.
    return TextsOf(special).description.Text();
}

// Hold and Defend put the number of turns in place of the braces: with ObjectiveTurns at 3, Hold
// reads "HOLD THE TILE FOR 3 CONSECUTIVE TURNS." The other kinds ignore that setting. Both
// languages need the same placeholder, since they share the argument.
std::string MissionObjectiveLogicDescription(const rules::SpecialTileSettings& settings) {
    switch (settings.ObjectiveLogic) {
    case MissionObjectiveLogic::InstantVictory:
        return T("ERREICHT EINE ERLAUBTE EINHEIT DAS FELD, IST DIE MISSION SOFORT GEWONNEN.",
                 "AN ALLOWED UNIT REACHING THE TILE WINS THE MISSION AT ONCE.");
    case MissionObjectiveLogic::Reach:
        return T("DAS ZIEL IST ERFÜLLT, SOBALD EINE ERLAUBTE EINHEIT DAS FELD ERREICHT.",
                 "THE OBJECTIVE IS COMPLETE WHEN AN ALLOWED UNIT REACHES THE TILE.");
    case MissionObjectiveLogic::Hold:
        return T("HALTE DAS FELD {} ZÜGE IN FOLGE.", "HOLD THE TILE FOR {} CONSECUTIVE TURNS.",
                 settings.ObjectiveTurns);
    case MissionObjectiveLogic::Capture:
        return T("EROBERE DAS FELD UND BRINGE ES UNTER KONTROLLE.", "CAPTURE THE TILE AND BRING IT UNDER CONTROL.");
    case MissionObjectiveLogic::Evacuate:
        return T("EVAKUIERE ERLAUBTE EINHEITEN ÜBER DIESES ZIELFELD.",
                 "EVACUATE ALLOWED UNITS THROUGH THIS OBJECTIVE TILE.");
    case MissionObjectiveLogic::Defend:
        return T("VERTEIDIGE DAS ZIEL {} ZÜGE LANG GEGEN DEN FEIND.",
                 "DEFEND THE OBJECTIVE AGAINST THE ENEMY FOR {} TURNS.", settings.ObjectiveTurns);
    }
    // Reached just for a value outside the cases above. Having no default lets compilers warn when
    // a new kind of objective lacks a text.
    return {};
}

// TextsOf returns a temporary copy, but the view stays valid because the codes are string
// literals, which live as long as the program.
std::string_view SpecialTileCode(SpecialTileType special) {
    return TextsOf(special).code;
}

// Just these two terrains carry a badge; the others, forest and hill among them, return an empty
// view although they have a title.
std::string_view TerrainCode(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Stronghold: return "ST";
    case TerrainType::Water: return "WT";
    default: return {};
    }
}

// Boosts without a letter here give an empty view.
std::string_view BoostCode(rules::BoostType boost) {
    switch (boost) {
    case rules::BoostType::Attack: return "A";
    case rules::BoostType::Defence: return "D";
    case rules::BoostType::Speed: return "S";
    default: return {};
    }
}

// A hospital on water shows "MED", not "WT". The terrain's code doesn't step in for a special tile
// that has no code of its own; such a cell gets an empty badge.
std::string_view CellCode(SpecialTileType special, TerrainType terrain) {
    return special == SpecialTileType::None ? TerrainCode(terrain) : SpecialTileCode(special);
}

} // namespace zentara::assets
