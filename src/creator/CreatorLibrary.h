#pragma once

#include "missions/MissionDefinition.h"
#include "missions/StoryTexts.h"

namespace zentara::missions {
class MissionLibraryStorage;
}

namespace zentara::creator {

/// Everything that can be edited: the two system missions, the shipped ones and the saved ones.
/// Whatever writes gives false when the library could not be written to disk.
class CreatorLibrary {
public:
    CreatorLibrary(missions::MissionLibraryStorage& storage, const core::ResourceFolder& resources)
        : storage_(storage), texts_(resources) {}

    missions::MissionDefinition StandardMap() const;
    /// In the order of display; a shipped mission appears as its override, if it has one.
    std::vector<missions::MissionDefinition> List() const;
    int NextMissionNumber(int chapter) const;

    bool WouldOverwrite(const missions::MissionDefinition& mission) const;
    bool Store(missions::MissionDefinition mission);
    /// Of a system or shipped mission only the override goes.
    bool Delete(std::string_view id);

private:
    missions::MissionLibraryStorage& storage_;
    missions::StoryTexts texts_;
};

} // namespace zentara::creator
