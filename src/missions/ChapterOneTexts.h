/*
 * Holds the fixed German and English lines of the first mission as compile-time constants. They
 * follow its course: the opening, the gains from rescued or secured places, the discovery at the
 * mine, four enemy landings and the possible endings. Each pair gives the German text first and
 * the English second, and since both are plain strings, a swapped pair would still compile.
 */
#pragma once

#include "core/Localization.h"

/// What the first mission reports in the status line and on the victory screen.
namespace zentara::missions::ChapterOneTexts {

// Also serves as the status text of the mission template, so a change here shows up there too. The
// position names H1 to H3, R1, G1 and G2 have to agree with the map.
inline constexpr Bilingual Opening{
    "Asterion wird angegriffen. Halte zwei der Stellungen H1 bis H3, befreie den Verband bei R1 und bringe vier Einheiten über G1 oder G2 hinaus.",
    "Asterion is under attack. Hold two of the positions H1 to H3, free the formation at R1 and get four units out through G1 or G2."};
inline constexpr Bilingual Rescue{
    "„Wir dachten schon, ihr kommt nicht mehr.“ Der Verband bei R1 ist frei und hört auf dein Kommando.",
    "“We had stopped expecting you.” The formation at R1 is free and under your command."};
inline constexpr Bilingual Supply{"Depot gesichert. Die Wachmannschaft bewaffnet sich und schließt sich dir an.",
                                  "Depot secured. Its guards arm themselves and fall in with you."};
inline constexpr Bilingual Refinery{"Raffinerie gesichert. Der Treibstoff reicht für einen Panzer aus der Werkhalle.",
                                    "Refinery secured. There is fuel enough for one tank from the repair shop."};
inline constexpr Bilingual Artillery{"Höhenstellung gesichert. Das verlassene Geschütz ist wieder feuerbereit.",
                                     "Ridge secured. The abandoned gun is ready to fire again."};
// This and the next text both announce the withdrawal, here when something beneath the mine
// answers, there when enemy drill teams uncover the complex. Each spells out 5 rounds in both
// languages, so a different countdown means editing four strings.
inline constexpr Bilingual Discovery{
    "Die Didurizi haben die alte Mine erreicht, und etwas darunter antwortet. Rückzug! Der letzte Transport startet in 5 Runden.",
    "The Didurizi have reached the old mine, and something beneath it answers. Withdraw! The last transport leaves in 5 rounds."};
inline constexpr Bilingual EnemyFind{
    "Feindliche Bohrtrupps haben unter der Mine einen Ulvane-Komplex freigelegt. Die Linie wird geräumt: noch 5 Runden.",
    "Enemy drill teams have uncovered an Ulvane complex beneath the mine. The Line is being abandoned: 5 rounds left."};

// The four landings name their zones in the order L2, L3, L1, L3. The texts are fixed, so moving a
// wave to another zone needs a new wording here.
inline constexpr Bilingual FirstWave{"Landekapseln bei L2: Ein Späher und Infanterie stehen hinter unserer Linie.",
                                     "Drop pods at L2: a scout and infantry are behind our line."};
inline constexpr Bilingual SecondWave{"Schwere Landung bei L3: Ein Panzer steht jenseits des Kühlkanals.",
                                      "Heavy landing at L3: a tank is down beyond the coolant canal."};
inline constexpr Bilingual ThirdWave{"Artillerie bei L1 abgesetzt. Der Nordwall ist in Gefahr.",
                                     "Artillery has landed at L1. The north wall is in danger."};
inline constexpr Bilingual FourthWave{"Kael Draven wirft seine Reserve in den Kampf: ein Mech bei L3.",
                                      "Kael Draven commits his reserve: a mech at L3."};

// Three texts tell of a defeat, each for its own cause: no defenders left, a vital objective lost
// to time, or too few units on the last transport.
inline constexpr Bilingual Collapse{
    "Die Verteidigung ist zusammengebrochen. Niemand ist mehr da, der den Rückzug deckt.",
    "The defence has collapsed. No one is left to cover the withdrawal."};
inline constexpr Bilingual Deadline{"Die Zeit ist abgelaufen. Ein entscheidendes Ziel ist verloren.",
                                    "Time has run out. A vital objective is lost."};
inline constexpr Bilingual Victory{"Der letzte Transport hebt ab. Die Linie ist gefallen, doch ihre Verteidiger leben.",
                                   "The last transport lifts off. The Line has fallen, but its defenders live."};
inline constexpr Bilingual WithdrawalDefeat{
    "Der letzte Transport startet halb leer. Zu viele bleiben an der Linie zurück.",
    "The last transport leaves half empty. Too many are left behind on the Line."};

} // namespace zentara::missions::ChapterOneTexts
