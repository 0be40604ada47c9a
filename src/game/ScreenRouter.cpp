/*
 * Finds the receiver of input and the things to draw by looking up registered screens and popups.
 * Input goes to a single popup, or, when RouteToPopup returns false, is free for the current
 * screen. Drawing is looser: the screen is drawn disabled while a popup is open, and popups of
 * different layers can appear together. Screens and popups are kept as plain pointers, so they
 * must outlive the router.
 */
#include "game/ScreenRouter.h"

#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::game {
namespace {

// Ignored does not pass Escape on to the screen: the popup still counts as the receiver, it just
// gets no OnEscape call.
enum class Escape { Ignored, Closes };

// Each popup needs a row here and one in the drawing table. Without them it would still count as
// open and disable the screen, yet get no input and never be drawn.
struct InputRule {
    PopupId popup;
    Escape escape;
};

/// The first open popup takes the input.
constexpr InputRule InputOrder[] = {
    {PopupId::CommanderSetup, Escape::Ignored},
    {PopupId::Announcement, Escape::Ignored},
    {PopupId::IncomingChallenge, Escape::Ignored},
    {PopupId::Chat, Escape::Closes},
    {PopupId::BugReport, Escape::Closes},
    {PopupId::AwardOverview, Escape::Closes},
    {PopupId::Rankings, Escape::Closes},
    {PopupId::Online, Escape::Closes},
    {PopupId::MatchSetup, Escape::Closes},
    {PopupId::Story, Escape::Closes},
    {PopupId::Confirmation, Escape::Closes},
    {PopupId::GateChoice, Escape::Closes},
    {PopupId::Sound, Escape::Closes},
    {PopupId::Factory, Escape::Closes},
};

enum class Layer { Window, Question, Announcement, CommanderSetup };

// Rows of one layer must stay next to each other, because DrawPopups remembers only the layer it
// drew last.
struct DrawingRule {
    Layer layer;
    PopupId popup;
};

/// From the bottom layer to the top one; each layer shows only its first open popup.
constexpr DrawingRule DrawingOrder[] = {
    {Layer::Window, PopupId::Chat},
    {Layer::Window, PopupId::BugReport},
    {Layer::Window, PopupId::AwardOverview},
    {Layer::Window, PopupId::Rankings},
    {Layer::Window, PopupId::Online},
    {Layer::Window, PopupId::MatchSetup},
    {Layer::Window, PopupId::Story},
    {Layer::Window, PopupId::Sound},
    {Layer::Window, PopupId::Factory},
    {Layer::Window, PopupId::GateChoice},
    {Layer::Question, PopupId::IncomingChallenge},
    {Layer::Question, PopupId::Confirmation},
    {Layer::Announcement, PopupId::Announcement},
    {Layer::CommanderSetup, PopupId::CommanderSetup},
};

void Deliver(ui::Input& input, ui::Screen& receiver) {
    // Typed text goes first, so UpdateInput already sees the receiver's text with this frame's
    // characters.
    for (const char32_t character : input.TypedText())
        receiver.OnTextInput(character);
    receiver.UpdateInput(input);
}

} // namespace

void ScreenRouter::Register(ui::ScreenMode mode, ui::Screen& screen, std::function<void(ui::Gui&)> beneath) {
    // Registering a mode again replaces its earlier screen and what lies beneath it.
    screens_[mode] = {&screen, std::move(beneath)};
}

bool ScreenRouter::IsAnyPopupOpen() const {
    return std::any_of(popups_.begin(), popups_.end(), [](const auto& entry) { return entry.second->IsOpen(); });
}

bool ScreenRouter::RouteToPopup(ui::Input& input) const {
    for (const InputRule& rule : InputOrder) {
        if (ui::Popup* popup = OpenPopup(rule.popup)) {
            Deliver(input, *popup);
            // Asks IsOpen again because the popup may have closed itself while it handled the
            // input; OnEscape must not reach it after that.
            if (rule.escape == Escape::Closes && input.Pressed(ui::Key::Escape) && popup->IsOpen())
                popup->OnEscape();
            return true;
        }
    }
    return false;
}

void ScreenRouter::RouteToScreen(ui::Input& input) const {
    if (const Layers* current = CurrentScreen())
        Deliver(input, *current->screen);
}

void ScreenRouter::RouteEscapeToScreen(const ui::Input& input) const {
    if (const Layers* current = CurrentScreen(); current && input.Pressed(ui::Key::Escape))
        current->screen->OnEscape();
}

void ScreenRouter::DrawScreen(ui::Gui& gui, ui::ScreenMode mode) const {
    const Layers* current = FindScreen(mode);
    if (!current)
        return;
    // Held to the end of the function, so it covers what lies beneath as well as the screen
    // itself.
    const auto enabled = gui.EnabledIf(!IsAnyPopupOpen());
    if (current->beneath)
        current->beneath(gui);
    current->screen->Draw(gui);
}

void ScreenRouter::DrawPopups(ui::Gui& gui) const {
    std::optional<Layer> drawnLayer;
    for (const DrawingRule& rule : DrawingOrder) {
        // With Chat and Rankings open, only Chat is drawn, as both are in the Window layer; an
        // IncomingChallenge still appears over it. The empty optional differs from every layer, so
        // the first open popup always passes.
        if (ui::Popup* popup = OpenPopup(rule.popup); popup && rule.layer != drawnLayer) {
            popup->Draw(gui);
            drawnLayer = rule.layer;
        }
    }
}

// An unregistered popup gives null just like a closed one, so callers need only one check.
ui::Popup* ScreenRouter::OpenPopup(PopupId id) const {
    const auto found = popups_.find(id);
    return found != popups_.end() && found->second->IsOpen() ? found->second : nullptr;
}

const ScreenRouter::Layers* ScreenRouter::FindScreen(ui::ScreenMode mode) const {
    const auto found = screens_.find(mode);
    return found == screens_.end() ? nullptr : &found->second;
}

} // namespace zentara::game
