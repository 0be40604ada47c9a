/*
 * Asks a question with two answers and a cancel button, and picks the question from the kind of
 * choice pending in the match state. The texts, colours and commands of both questions lie in
 * constant tables, so input and drawing run the same code for Lyra and Cassian. The popup has no
 * open flag of its own: it is open for as long as the state holds one of the two gate kinds, and
 * its answers act through the choice commands.
 */
#include "board/GateChoicePopup.h"

#include "board/BoardPalette.h"
#include "core/Localization.h"
#include "match/ChoiceCommands.h"
#include "match/MatchState.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::board {

using match::ChoiceCommands;

namespace {

constexpr Rect PanelRect{335, 218, 610, 284};
constexpr Rect TitleRect{365, 242, 550, 52};
constexpr Rect QuestionRect{385, 308, 510, 68};
constexpr Rect FirstAnswerRect{370, 408, 170, 58};
constexpr Rect SecondAnswerRect{555, 408, 170, 58};
constexpr Rect CancelRect{740, 408, 170, 58};
constexpr Color CancelGrey = Rgb(130, 145, 155);

struct GateAnswer {
    Bilingual label;
    Color accent;
    // Pointer to a member function, bound to the popup's commands object only when the answer is
    // pressed, which lets the tables be constexpr.
    void (ChoiceCommands::*act)();
};

struct GateQuestion {
    Color fill;
    Bilingual title;
    Bilingual text;
    GateAnswer first;
    GateAnswer second;
};

constexpr GateQuestion LyraQuestion{
    .fill = Rgb(12, 8, 29),
    .title = {"LYRA · GATE-AKTION", "LYRA · GATE ACTION"},
    .text = {"Soll Lyra das Gate benutzen oder die gesamte Verbindung abbauen?",
             "Should Lyra use the gate or dismantle the entire connection?"},
    .first = {{"DURCHGEHEN", "GO THROUGH"}, ui::Cyan, &ChoiceCommands::GoThroughLyraGate},
    .second = {{"ABBAUEN", "DISMANTLE"}, ui::Orange, &ChoiceCommands::DismantleLyraGate},
};

constexpr GateQuestion CassianQuestion{
    .fill = Rgb(29, 10, 8),
    .title = {"CASSIAN · GATE-AKTION", "CASSIAN · GATE ACTION"},
    .text = {"Soll Cassian die gesamte Verbindung übernehmen oder zerstören?",
             "Should Cassian capture or destroy the entire connection?"},
    .first = {{"ÜBERNEHMEN", "CAPTURE"}, ui::Orange, &ChoiceCommands::CaptureGate},
    .second = {{"ZERSTÖREN", "DESTROY"}, CassianRed, &ChoiceCommands::DestroyGate},
};

void DrawAnswer(ui::Gui& gui, Rect rect, const GateAnswer& answer, bool enabled) {
    const auto scope = gui.EnabledIf(enabled);
    gui.DrawConfirmButton(rect, answer.label.Text(), enabled ? answer.accent : CancelGrey);
}

} // namespace

bool GateChoicePopup::IsOpen() const {
    return AsksLyra() || state_.interaction.choice.kind == match::ChoiceKind::CassianGate;
}

void GateChoicePopup::UpdateInput(ui::Input& input) {
    // Whatever is not Lyra's choice gets Cassian's question, so this is right only while IsOpen()
    // is true. Draw() relies on the same.
    const GateQuestion& question = AsksLyra() ? LyraQuestion : CassianQuestion;
    // The chain runs at most one command per update, and cancelling comes first.
    if (input.Pressed(CancelRect))
        choices_.Close();
    else if (input.Pressed(FirstAnswerRect))
        (choices_.*question.first.act)();
    else if (input.Pressed(SecondAnswerRect))
        (choices_.*question.second.act)();
}

void GateChoicePopup::OnEscape() {
    choices_.Close();
}

void GateChoicePopup::Draw(ui::Gui& gui) {
    const GateQuestion& question = AsksLyra() ? LyraQuestion : CassianQuestion;
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(PanelRect, question.fill);
    gui.Label(TitleRect, question.title.Text(), ui::PopupTitleStyle);
    gui.Label(QuestionRect, question.text.Text(), ui::SubtitleStyle);
    // Only Lyra's first answer can be greyed out. For Cassian the left side is already true, so
    // the commands are not asked.
    DrawAnswer(gui, FirstAnswerRect, question.first, !AsksLyra() || choices_.CanLyraUseChosenGate());
    DrawAnswer(gui, SecondAnswerRect, question.second, true);
    gui.DrawConfirmButton(CancelRect, T("ABBRECHEN", "CANCEL"), CancelGrey);
}

bool GateChoicePopup::AsksLyra() const {
    return state_.interaction.choice.kind == match::ChoiceKind::LyraGate;
}

} // namespace zentara::board
