/*
 * Shows the widgets of the user interface in two scenes: a sheet of styles, buttons and shapes,
 * and a form that can be typed in. ShowKit draws its sheet from a callback and needs nothing but a
 * pointer position before its picture. ShowForm gives the driver a SampleForm, whose UpdateInput
 * passes input to the fields and the list and whose Draw paints them with the question on top. Its
 * pictures build on each other, as the clicks and keys leave their mark on the same form.
 */
#include "Gallery.h"
#include "support/screen/ScreenDriver.h"
#include "ui/FocusGroup.h"
#include "ui/Question.h"
#include "ui/TextEditor.h"

namespace zentara::gallery {
namespace {

using namespace ui;

void DrawTextSamples(Gui& gui) {
    gui.DrawSignalWindowFrame({20, 20, 400, 680});
    gui.DrawBrandTitle({50, 45, 340, 70}, Align::MiddleCenter);
    Rect line{55, 125, 330, 36};
    for (const Style& style : {RankingTitleStyle, BoardUnitNameStyle, PopupTitleStyle, SubtitleStyle, LabelStyle,
                               PopupLabelStyle, PopupChoiceStyle, BoardDescriptionStyle, RankingHeaderStyle,
                               RankingRowStyle, RankingMutedStyle, ControlHintStyle, VersionStyle}) {
        gui.Label(line, T("Späher rückt vor", "Scout advances"), style);
        // Thirteen styles of 36 each lead from 125 to 593, just above the label at 600. One more
        // style would run into it.
        line.y += line.height;
    }
    gui.Label({55, 600, 330, 70},
              T("<size=24><b>Prolog</b></size>\nDie Kolonien <i>schweigen</i>.",
                "<size=24><b>Prologue</b></size>\nThe colonies fall <i>silent</i>."),
              StoryBodyStyle);
}

void DrawButtonSamples(Gui& gui) {
    gui.DrawSignalWindowFrame({440, 20, 820, 440});
    // Four columns and five rows fit the frame: the last cell, column 3 and row 4, starts at 1051,
    // 359 and ends at 1226, 413.
    const auto cell = [](float column, float row) { return Rect{475 + column * 192, 55 + row * 76, 175, 54}; };
    const std::string start = T("STARTEN", "START");
    gui.Button(cell(0, 0), start);
    // This cell spans x 667 to 842 and y 55 to 109. ShowKit puts the mouse at 750, 80, inside it,
    // so both have to move together.
    gui.Button(cell(1, 0), T("UNTER DEM ZEIGER", "HOVERED"));
    gui.Button(cell(2, 0), T("GESPERRT", "DISABLED"), ButtonStyle, false);
    gui.Button(cell(3, 0), start, PlainButtonStyle);
    gui.Button(cell(0, 1), start, DifficultyButtonStyle);
    gui.Button(cell(1, 1), start, DifficultySelectedStyle);
    gui.Button(cell(2, 1), T("AN", "ON"), SoundOnSelectedStyle);
    gui.Button(cell(3, 1), T("AUS", "OFF"), SoundOffSelectedStyle);
    gui.DrawGraphicMenuButton(cell(0, 2), start, Cyan);
    gui.DrawGraphicMenuButton(cell(1, 2), start, Orange, true, true);
    gui.DrawGraphicMenuButton(cell(2, 2), start, Cyan, false);
    gui.DrawLandscapeMenuLabel(cell(3, 2), start, MenuYellow);
    gui.DrawConfirmButton(cell(0, 3), start, Orange);
    gui.DrawGraphicConfirmButton(cell(1, 3), start);
    gui.DrawImageActionButton(cell(2, 3), start);
    gui.DrawSoundActionButton(cell(3, 3), start);
    gui.Button(cell(0, 4), T("ZURÜCKSETZEN", "RESET EVERYTHING"));
    // The labels in this row are long on purpose, for cells that are only 175 wide.
    gui.Button(cell(1, 4), T("VIEL ZU LANG FÜR DIESEN KNOPF", "FAR TOO LONG FOR THIS BUTTON"));
    gui.DrawConfirmButton(cell(2, 4), T("DURCHSCHREITEN", "PASS THROUGH THE GATE"), Cyan);
    gui.DrawImageActionButton(cell(3, 4), T("SCHNELLES SPIEL", "QUICK MATCH"));
}

void DrawShapeSamples(Gui& gui, const platform::Texture& particle) {
    gui.DrawChamferedFrame({440, 480, 820, 220}, Rgb(5, 22, 35), Rgb(22, 92, 132), 3, 10);
    gui.DrawPixelFrame({470, 530, 120, 120}, Background, Orange, 4);
    gui.DrawCellOutline({490, 550, 80, 80}, Cyan, 2);
    gui.DrawDisc({690, 590}, 65, MenuYellow.WithAlpha(0.2f));
    // Same centre and radius as the disc, so the ring should run exactly along its edge.
    gui.DrawArenaVfxRing({690, 590}, 65, 2, MenuYellow);
    gui.DrawArenaVfxLine({790, 650}, {900, 530}, 6, MenuRed);
    gui.DrawRotatedEnergyRect({1000, 590}, {120, 40}, Cyan.WithAlpha(0.7f), 12, 30);
    gui.DrawTexture({1110, 530, 120, 120}, particle, Orange);
}

void ShowKit(const Camera& camera) {
    support::ScreenDriver driver(camera.Size());
    // Made once, outside the callback, which holds only a reference to it. It therefore has to
    // live until the last picture is taken.
    const platform::Texture particle = MakeSoftParticleTexture();
    driver.Show({}, [&](Gui& gui) {
        DrawTextSamples(gui);
        DrawButtonSamples(gui);
        DrawShapeSamples(gui, particle);
    });
    driver.MoveMouse({750, 80});
    camera.Shoot(driver);
}

/// Every kind of text field, a list and a question.
class SampleForm final : public Screen {
public:
    SampleForm() {
        const std::string sentence =
            T("Der Kontakt zu den Kolonien brach ab. ", "Contact with the colonies broke off. ");
        // Sixteen sentences are more than the story's 150 units of height can show, so that field
        // has to scroll; three in a row do the same for the single line. The name stays empty,
        // which leaves room for the placeholder.
        for (int count = 0; count < 16; ++count)
            story_.Insert(sentence);
        line_.SetText(sentence + sentence + sentence);
        code_.SetText("AB12CD");
        locked_.SetText(T("Gesperrt", "Disabled"));
        locked_.SetEnabled(false);
    }

    void UpdateInput(Input& input) override {
        fields_.Update(input);
        list_.Update(input);
    }

    void Draw(Gui& gui) override {
        {
            // The form is disabled while the question is open. The block ends this before the
            // question is drawn, so the question itself stays enabled and lies over the form.
            const auto enabled = gui.EnabledIf(!question.IsOpen());
            gui.DrawSignalWindowFrame({60, 60, 1160, 600});
            for (TextEditor* editor : {&name_, &code_, &locked_, &line_, &story_})
                editor->Draw(gui, T("Spielername …", "Player name …"));
            // 40 rows of 38 make 1520, about three times the 500 that the list is high. Each row
            // paints 36 of its 38, which leaves a gap of 2.
            list_.DrawRows(gui, 40, 38, [&](int row, float top) {
                gui.DrawSolidRect({0, top, 440, 36}, Cyan.WithAlpha(row % 2 == 0 ? 0.1f : 0.04f));
                gui.Label({12, top, 420, 36}, T("Rang {}", "Rank {}", row + 1), RankingRowStyle);
            });
        }
        question.Draw(gui);
    }

    Question question;

private:
    TextEditor name_{{110, 110, 560, 44}, RankingInputStyle};
    TextEditor code_{{110, 175, 270, 48}, JoinCodeInputStyle};
    TextEditor locked_{{400, 175, 270, 48}, RankingInputStyle};
    TextEditor line_{{110, 245, 560, 34}, TextFieldStyle};
    TextEditor story_{{110, 300, 560, 150}, TextAreaStyle, {.multiLine = true}};
    // Holds the addresses of the five editors, which are declared above it and so are built first.
    // A copied form would still point to the editors of the old one.
    FocusGroup fields_{&name_, &code_, &locked_, &line_, &story_};
    ScrollArea list_{{710, 110, 460, 500}};
};

void ShowForm(const Camera& camera) {
    support::ScreenDriver driver(camera.Size());
    SampleForm form;
    driver.Show(form);
    // This point lies in the list, the click below in the single line, and the one after that in
    // the story.
    driver.Wheel({900, 300}, -3);
    driver.Click(300, 260);
    driver.Press(Key::End);
    camera.Shoot(driver, "caret");

    driver.Click(300, 370);
    // Control with the arrow goes a word at a time and Shift keeps the selection, so pressing it
    // twice selects from the clicked place across two words.
    driver.Press(Key::Right, {Key::LeftShift, Key::LeftCtrl});
    driver.Press(Key::Right, {Key::LeftShift, Key::LeftCtrl});
    camera.Shoot(driver, "selection");

    // Asked last, because from then on the fields are drawn disabled; the picture shows them
    // behind the question with the selection made above.
    form.question.Ask({.title = T("EDITOR VERLASSEN?", "LEAVE EDITOR?"),
                       .text = T("Ungespeicherte Änderungen gehen verloren.\nEditor wirklich verlassen?",
                                 "Unsaved changes will be lost.\nReally leave the editor?")});
    camera.Shoot(driver, "question");
}

const Area UiArea("ui", {{"kit", ShowKit}, {"form", ShowForm}});

} // namespace
} // namespace zentara::gallery
