/*
 * Draws a single page of rules in the current language and leads back to the main menu. Drawing
 * and input are separate passes that share BackRect: Draw shows the button there, and UpdateInput
 * tests the clicks against the same rectangle. The page keeps no state besides the collected
 * clicks.
 */
#include "game/HelpScreen.h"

#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::game {
namespace {

// Each rectangle is x, y, width and height. The frame spans 90 to 1190 across and 35 to 685 down,
// and the other three must stay inside it.
constexpr Rect FrameRect{90, 35, 1100, 650};
constexpr Rect TitleRect{130, 50, 1020, 55};
// The text area ends at 120 + 500 = 620, exactly where BackRect starts, so it cannot grow
// downwards without running under the button.
constexpr Rect TextRect{140, 120, 1000, 500};
constexpr Rect BackRect{500, 620, 280, 45};

// German comes first, English second, and the single comma between them is what separates the two:
// adjacent literals are joined, so losing it would merge both languages into one text. The
// figures, such as two other units for the HQ, range 2 for artillery or four units for the large
// transport, are written out here and not read from the rules, so a change to the rules has to be
// made in both languages too.
constexpr Bilingual HelpText{
    "<b>ZIEL</b>\n"
    "Zerstöre das gegnerische HQ. Es kann auf dem Brett nicht ziehen, wehrt sich in der Arena aber, wenn auch langsam. "
    "Angreifbar ist es erst, wenn seine Seite höchstens zwei weitere Einheiten hat.\n\n"
    "<b>TAKTIKBRETT</b>\n"
    "Tippe oder klicke eine Einheit an und wähle ein grünes Zielfeld, oder ziehe sie dorthin. Cyan zeigt die Auswahl, "
    "Grün erlaubte Züge, Verladen und Angriffe. Einheiten ziehen waagerecht und senkrecht.\n\n"
    "<b>FELDER</b>\n"
    "Straße: mehr Bewegung. Wald: mehr Verteidigung, langsamer. Hügel: mehr Angriff, langsamer. Sumpf: langsamer. "
    "Festung (ST): mehr Angriff. Gelände wirkt nur vor Ort; ein besetztes Bonusfeld A, D oder S stärkt Angriff, "
    "Verteidigung oder Tempo des ganzen Teams.\n\n"
    "<b>ARENA</b>\n"
    "Touch: links der Analogstick, rechts FEUER halten. Tastatur: Spieler 1 mit W, A, S, D und Leertaste, Spieler 2 am "
    "selben Gerät mit den Pfeiltasten und Enter. R zieht den Angreifer zurück, Esc pausiert. Deckung stoppt Geschosse "
    "und mindert Schaden in ihrer Nähe. Die Stärke des Computers (LEICHT, MITTEL, SCHWER) wählst du im Hauptmenü.\n\n"
    "<b>EINHEITEN</b>\n"
    "Soldat: vielseitig, mittlere Reichweite. Späher: schnell und verwundbar. Mech: ausgewogen und robust. Panzer: sehr "
    "zäh und stark. Artillerie: höchster Schaden, Reichweite 2, langsam. HQ: schwer befestigt und ortsfest. Ein Flugzeug "
    "trägt eine Bodeneinheit, Darius Kanes Truppentransporter bis zu vier, aber keine Flugzeuge. Fliege zum Verladen auf "
    "eine eigene Einheit; beladen geht es nur zu einem freien Absetzpunkt, wo die Fracht auf ein grünes Nachbarfeld "
    "aussteigt. Eine kleine Zahl zeigt die Ladung.",

    "<b>GOAL</b>\n"
    "Destroy the enemy HQ. It cannot move on the board, but it defends itself, slowly, in the arena. It can be attacked "
    "only once its side has at most two other units.\n\n"
    "<b>TACTICAL BOARD</b>\n"
    "Tap or click a unit and choose a green target tile, or drag the unit there. Cyan marks the selection, green the "
    "legal moves, loading and attacks. Units move horizontally and vertically.\n\n"
    "<b>TILES</b>\n"
    "Road: more movement. Forest: more defence, slower. Hill: more attack, slower. Swamp: slower. Stronghold (ST): more "
    "attack. Terrain acts only where it lies; an occupied boost tile A, D or S raises the attack, defence or speed of "
    "the whole team.\n\n"
    "<b>ARENA</b>\n"
    "Touch: steer with the stick on the left, hold FIRE on the right. Keyboard: player 1 uses W, A, S, D and Space, "
    "player 2 at the same device the arrow keys and Enter. R retreats the attacker, Esc pauses. Cover blocks projectiles "
    "and reduces damage nearby. Choose the computer's strength (EASY, MEDIUM, HARD) in the main menu.\n\n"
    "<b>UNITS</b>\n"
    "Soldier: versatile, medium range. Scout: fast and fragile. Mech: balanced and robust. Tank: very tough and strong. "
    "Artillery: highest damage, range 2, slow. HQ: heavily fortified and stationary. An aircraft carries one ground "
    "unit, Darius Kane's troop transport up to four, but no aircraft. Load by flying onto a friendly unit; a loaded "
    "transport may fly only to a free drop point, and unloads onto a green tile next to it. A small number shows its cargo."};

} // namespace

void HelpScreen::UpdateInput(ui::Input& input) {
    // Takes in the new input first, because Clicked answers from what clicks_ has collected.
    clicks_.Update(input);
    if (clicks_.Clicked(BackRect))
        navigation_.Show(ui::ScreenMode::Menu);
}

void HelpScreen::Draw(ui::Gui& gui) {
    // The frame goes first, so that the title, text and button are painted on top of it.
    gui.DrawSignalWindowFrame(FrameRect, Rgb(12, 26, 40, 245));
    gui.Label(TitleRect, T("SO WIRD GESPIELT", "HOW TO PLAY"), ui::TitleStyle);
    // Rich is needed for the bold tags in HelpText. The language is picked at each draw, so the
    // page follows a change without being rebuilt.
    gui.Label(TextRect, HelpText.Text(), ui::SmallStyle.Rich());
    // The result is not used here; UpdateInput handles the click.
    gui.Button(BackRect, T("ZURÜCK", "BACK"));
}

} // namespace zentara::game
