/*
 * Declares an editing screen that keeps a list of announcements next to a single draft, whose
 * title, message and period are typed into four text editors. Typed characters reach those editors
 * through one focus group. The same draft therefore serves new and selected announcements alike.
 */
#pragma once

#include "protocol/Announcement.h"
#include "ui/FocusGroup.h"
#include "ui/Navigation.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::assets {
class Pictures;
}
namespace zentara::core {
class Clock;
}
namespace zentara::services {
class ZentaraAnnouncementService;
}

namespace zentara::liveops {

class AnnouncementFeed;

/// Lists the stored announcements and edits one of them at a time.
class AnnouncementAdministration final : public ui::Screen {
public:
    AnnouncementAdministration(ui::Navigation& navigation, services::ZentaraAnnouncementService& service,
                               AnnouncementFeed& feed, const assets::Pictures& pictures, const core::Clock& clock);

    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    using Announcement = protocol::ZentaraAnnouncement;

    bool UpdateIconChoice(const ui::Input& input);
    void UpdateOptions(const ui::Input& input);
    void UpdateButtons(const ui::Input& input);
    void InsertSelectedAnnouncementIcon();
    void ChooseType(std::string_view type);

    void NewAdminAnnouncement();
    void SelectAdminAnnouncement(const Announcement& announcement);
    void LoadAdminAnnouncements();
    void SaveAdminAnnouncement();
    void ShowSaved(const Announcement& sent);
    void DeleteAdminAnnouncement();

    void DrawList(ui::Gui& gui);
    void DrawFields(ui::Gui& gui);
    void DrawOptions(ui::Gui& gui) const;
    void DrawIconChoice(ui::Gui& gui) const;
    void DrawButtons(ui::Gui& gui) const;

    // Held by reference, so these five objects must outlive the screen.
    ui::Navigation& navigation_;
    services::ZentaraAnnouncementService& service_;
    AnnouncementFeed& feed_;
    const assets::Pictures& pictures_;
    const core::Clock& clock_;

    std::vector<Announcement> announcements_;
    Announcement draft_; ///< Its texts and times are in the editors until it is saved.
    ui::ScrollArea list_;
    ui::TextEditor title_;
    ui::TextEditor message_;
    ui::TextEditor start_;
    ui::TextEditor end_;
    // Holds the addresses of the four editors, so it is declared after them and depends on their
    // staying in place. A member-wise copy of the screen would have a group that still points at
    // the editors of the first one.
    ui::FocusGroup fields_{&title_, &message_, &start_, &end_};
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
