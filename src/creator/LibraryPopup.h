#pragma once

#include "creator/Form.h"
#include "missions/MissionDefinition.h"

#include <functional>

namespace zentara::platform {
class Clipboard;
}

namespace zentara::creator {

class CreatorLibrary;
class LibraryQuestion;

/// The library, page by page: to load, delete, copy and import missions.
class LibraryPopup final : public CreatorPopup {
public:
    /// Both are called after the popup has closed.
    struct Actions {
        std::function<void(const missions::MissionDefinition&)> load;
        std::function<void()> createMission;
    };

    LibraryPopup(CreatorLibrary& library, LibraryQuestion& question, platform::Clipboard& clipboard,
                 core::IdSource& ids, std::string& message, Actions actions)
        : library_(library), question_(question), clipboard_(clipboard), ids_(ids), message_(message),
          actions_(std::move(actions)) {}

    /// Reads the library anew and selects its first entry.
    void Open();

private:
    void ListControls(Form& form) override;
    void ListEntries(Form& form);
    void ListPaging(Form& form);
    void LoadCreatorLibrarySelection();
    void OpenCreatorDeleteConfirmation();
    void CommitCreatorDelete(const std::string& id, const std::string& name);
    void ExportCreatorLibrarySelection();
    void ImportCreatorLibraryClipboard();
    int Count() const { return static_cast<int>(entries_.size()); }

    CreatorLibrary& library_;
    LibraryQuestion& question_;
    platform::Clipboard& clipboard_;
    core::IdSource& ids_;
    std::string& message_;
    Actions actions_;

    /// Never empty while open: the system missions are always there.
    std::vector<missions::MissionDefinition> entries_;
    int selection_ = 0;
    int page_ = 0;
    DoubleClick doubleClick_;
};

} // namespace zentara::creator
