#pragma once

#include "campaign/StoryWindow.h"
#include "platform/Texture.h"
#include "ui/Screen.h"
#include "ui/ScrollArea.h"

#include <functional>
#include <optional>
#include <string>

namespace zentara::campaign {

enum class DocumentButtons { Image, Chamfered };

/// A long rich text to read: the prologue, a briefing, a profile, a dossier or the epilogue.
struct Document {
    std::string title;
    std::string text;
    StoryLook look = AllianceLook;
    float veil = MediumVeil;
    std::optional<platform::Sprite> portrait; ///< Framed left of the text.
    DocumentButtons buttons = DocumentButtons::Image;

    // Both buttons close the popup before they act, and Escape is the first.
    std::string closeLabel;
    std::function<void()> onClose;
    std::string confirmLabel; ///< Empty for a document that can only be closed.
    std::function<void()> onConfirm;
};

class DocumentPopup final : public ui::Popup {
public:
    /// Scrolled to the top, in place of any other document.
    void Open(Document document);
    /// Without what its buttons would do.
    void Close() { document_.reset(); }

    bool IsOpen() const override { return document_.has_value(); }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    Rect CloseRect() const;
    void CloseAnd(std::function<void()> action);
    void DrawText(ui::Gui& gui);
    void DrawButton(ui::Gui& gui, Rect rect, std::string_view label) const;

    std::optional<Document> document_;
    ui::ScrollArea scroll_{{}};
};

} // namespace zentara::campaign
