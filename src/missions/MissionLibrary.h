#pragma once

#include "missions/MissionDefinition.h"

namespace zentara::core {
class Preferences;
class ResourceFolder;
} // namespace zentara::core

namespace zentara::missions {

/// The missions that ship with the game. They are read at first use and never change.
class BuiltInMissionStorage {
public:
    BuiltInMissionStorage(const core::ResourceFolder& resources, core::IdSource& ids)
        : resources_(resources), ids_(ids) {}

    int CurrentRevision() const;

    /// Without those of a newer format.
    std::vector<MissionDefinition> LoadAll() const;
    std::optional<MissionDefinition> TryLoad(std::string_view id) const;

private:
    const MissionLibraryData& Shipped() const;

    const core::ResourceFolder& resources_;
    core::IdSource& ids_;
    mutable std::optional<MissionLibraryData> shipped_;
};

/// The missions saved in the creator, kept in the preferences. One with the id of a shipped mission overrides it, for
/// as long as the shipped missions keep the revision against which it was saved.
/// Whatever writes gives false when the preferences could not be saved.
class MissionLibraryStorage {
public:
    MissionLibraryStorage(core::Preferences& preferences, const core::ResourceFolder& resources, core::IdSource& ids)
        : preferences_(preferences), ids_(ids), builtIn_(resources, ids) {}

    const BuiltInMissionStorage& BuiltIn() const { return builtIn_; }

    /// Sorted by Precedes.
    std::vector<MissionDefinition> LoadAll();
    std::optional<MissionDefinition> TryLoad(std::string_view id);
    std::optional<MissionDefinition> TryLoadSystemOverride(std::string_view id);

    /// Inserts or replaces by id; a mission without one is given one.
    bool Save(MissionDefinition& mission);
    bool SaveSystemOverride(MissionDefinition& mission, int builtInRevision);
    bool Delete(std::string_view id);

    /// Removes the standard map that earlier installations stored apart.
    bool DeleteStandardOverride();

    /// The mission to play for an id: a valid override, else the shipped one.
    std::optional<MissionDefinition> TryResolveSystemMission(std::string_view id);
    std::optional<MissionDefinition> TryResolveStoryMission(int chapter, int mission);

    /// By chapter, mission, and name without regard to case.
    static bool Precedes(const MissionDefinition& left, const MissionDefinition& right);

private:
    std::optional<MissionLibraryData> ReadStored() const;
    bool Write(std::vector<MissionDefinition> missions);
    void KeepUnreadableTextAside();

    core::Preferences& preferences_;
    core::IdSource& ids_;
    BuiltInMissionStorage builtIn_;
};

} // namespace zentara::missions
