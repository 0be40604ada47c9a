/*
 * Gives the administrators' screens their common windows, menu buttons, editor frames and status
 * lines. The functions keep no state and draw straight to the Gui in call order, so a caller draws
 * the window first and its contents after it.
 */
#include "liveops/AdminLook.h"

#include "ui/Gui.h"
#include "ui/RequestSlot.h"

namespace zentara::liveops {

void DrawBrandedWindow(ui::Gui& gui, std::string_view title) {
    gui.DrawSignalWindowFrame({100, 30, 1080, 660}, ToolFill);
    gui.DrawBrandTitle({350, 45, 580, 65}, ui::Align::MiddleCenter);
    gui.Label({300, 108, 680, 42}, title, ui::PopupTitleStyle);
}

void DrawVeiledWindow(ui::Gui& gui, Rect window, Rect titleRect, std::string_view title) {
    // The veil comes before the frame; the other way round it would darken the window too.
    gui.DrawVeil(0.86f);
    gui.DrawSignalWindowFrame(window, Rgb(3, 15, 26, 253));
    gui.Label(titleRect, title, ui::PopupTitleStyle);
}

void DrawMenuEntry(ui::Gui& gui, Rect rect, std::string_view caption, Color accent, bool emphasized) {
    gui.DrawGraphicMenuButton(rect, caption, accent, true, emphasized);
    gui.Hotspot(rect);
}

void DrawEditorFrame(ui::Gui& gui, Rect rect, bool focused) {
    gui.DrawChamferedFrame(rect, Rgb(2, 13, 23), focused ? ui::Orange : Rgb(22, 92, 126), 2, 4);
}

void DrawStatus(ui::Gui& gui, Rect rect, const ui::RequestSlot& request, const ui::Style& style) {
    gui.Label(rect, request.Status(), request.StatusIsError() ? style.WithColor(ui::Orange) : style);
}

} // namespace zentara::liveops
