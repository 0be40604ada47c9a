/*
 * Serves missions from two sources: a shipped resource, parsed once and cached, and a JSON library
 * kept in the preferences. Save and Delete load the whole stored list, alter it and write it back
 * sorted. A stored copy of a system mission replaces the shipped one only while the revision noted
 * for its id equals the shipped revision; otherwise the resolving methods fall back to the shipped
 * mission.
 */
#include "missions/MissionLibrary.h"

#include "core/Json.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"

#include <algorithm>

namespace zentara::missions {
namespace {

constexpr std::string_view BuiltInResource = "Data/BuiltInMissions";
constexpr std::string_view LibraryKey = "Zentaris.MissionLibrary.v1";
constexpr std::string_view UnreadableLibraryKey = "Zentaris.MissionLibrary.v1.Unreadable";
constexpr std::string_view LegacyStandardMapKey = "Zentaris.StandardMap.Override.v1";

/// A library as it is read: an entry may be null.
struct StoredLibrary {
    int Revision = 1;
    std::vector<std::optional<MissionDefinition>> Missions;
};
ZENTARA_RECORD(StoredLibrary, Revision, Missions)

std::optional<MissionLibraryData> TryReadLibrary(std::string_view text) {
    auto stored = core::TryFromJson<StoredLibrary>(text);
    if (!stored)
        return std::nullopt;
    MissionLibraryData library{.Revision = stored->Revision};
    // Null entries are dropped here, so the rest of the code deals with real missions only. Text
    // that cannot be parsed gives nullopt instead, which KeepUnreadableTextAside relies on to tell
    // a damaged library from an empty one.
    for (std::optional<MissionDefinition>& mission : stored->Missions) {
        if (mission)
            library.Missions.push_back(std::move(*mission));
    }
    return library;
}

std::string RevisionKey(std::string_view id) {
    return std::string("Zentaris.SystemMapRevision.").append(id);
}

bool IsOfNewerFormat(const MissionDefinition& mission) {
    return mission.Version > MissionDefinition::CurrentVersion;
}

// Returns a copy of the first match, so the result outlives the list; callers pass in temporary
// lists.
std::optional<MissionDefinition> FindById(const std::vector<MissionDefinition>& missions, std::string_view id) {
    for (const MissionDefinition& mission : missions) {
        if (mission.Id == id)
            return mission;
    }
    return std::nullopt;
}

bool IsLegacyStandardMap(const MissionDefinition& mission) {
    // Joining the four texts tests them all at once: a single title or story text is enough to
    // make this an ordinary mission 1-1, whatever its name.
    return mission.Chapter == 1 && mission.Mission == 1 &&
           (core::EqualsIgnoreCase(mission.Name, "Standard Map") ||
            core::EqualsIgnoreCase(mission.Name, "Standardkarte")) &&
           core::IsBlank(mission.TitleGerman + mission.TitleEnglish + mission.StoryGerman + mission.StoryEnglish);
}

/// Earlier installations stored the standard map as the first story mission. True when there was one to convert.
bool MigrateLegacyStandardMap(std::vector<MissionDefinition>& missions) {
    const auto legacy = std::find_if(missions.begin(), missions.end(), IsLegacyStandardMap);
    // With a standard map already present nothing is converted, as two entries would then share
    // one id.
    if (legacy == missions.end() || FindById(missions, MissionDefinition::StandardMapId))
        return false;
    // Chapter 0 sorts the map ahead of the story chapters and makes DisplayName show the bare
    // name.
    legacy->Id = MissionDefinition::StandardMapId;
    legacy->Chapter = 0;
    legacy->Mission = 0;
    return true;
}

} // namespace

int BuiltInMissionStorage::CurrentRevision() const {
    // A revision of 0 or less in the resource counts as 1.
    return std::max(1, Shipped().Revision);
}

std::vector<MissionDefinition> BuiltInMissionStorage::LoadAll() const {
    // A copy, so that dropping missions of a newer format leaves the cached library whole.
    std::vector<MissionDefinition> missions = Shipped().Missions;
    std::erase_if(missions, IsOfNewerFormat);
    return missions;
}

std::optional<MissionDefinition> BuiltInMissionStorage::TryLoad(std::string_view id) const {
    return FindById(Shipped().Missions, id);
}

const MissionLibraryData& BuiltInMissionStorage::Shipped() const {
    if (!shipped_) {
        // A missing or unreadable resource becomes an empty library, which is cached like any
        // other and not read again. Caching also keeps the ids that Snapshot creates for missions
        // without one stable between calls on this object.
        shipped_ = TryReadLibrary(resources_.ReadText(BuiltInResource).value_or("")).value_or(MissionLibraryData());
        for (MissionDefinition& mission : shipped_->Missions)
            mission = MissionDefinition::Snapshot(std::move(mission), ids_);
    }
    return *shipped_;
}

std::vector<MissionDefinition> MissionLibraryStorage::LoadAll() {
    std::vector<MissionDefinition> missions = ReadStored().value_or(MissionLibraryData()).Missions;
    std::erase_if(missions, IsOfNewerFormat);
    // The conversion is stored at once, so the next load finds nothing left to convert. Without
    // one, loading writes nothing.
    if (MigrateLegacyStandardMap(missions))
        Write(missions);
    // Sorted again after reading, because the stored order may differ and a conversion changes the
    // chapter.
    std::stable_sort(missions.begin(), missions.end(), Precedes);
    return missions;
}

std::optional<MissionDefinition> MissionLibraryStorage::TryLoad(std::string_view id) {
    return FindById(LoadAll(), id);
}

std::optional<MissionDefinition> MissionLibraryStorage::TryLoadSystemOverride(std::string_view id) {
    // The revisions must be equal: an override saved for revision 3 is passed over once revision 4
    // ships, though it stays in the library and TryLoad still finds it.
    if (preferences_.GetInt(RevisionKey(id)) != builtIn_.CurrentRevision())
        return std::nullopt;
    return TryLoad(id);
}

bool MissionLibraryStorage::Save(MissionDefinition& mission) {
    // The new id goes into the caller's object, so saving that object again replaces the same
    // entry instead of adding another.
    if (core::IsBlank(mission.Id))
        mission.Id = ids_.NewId();
    std::vector<MissionDefinition> missions = LoadAll();
    // An entry with this id is overwritten, otherwise one is appended. What gets stored is a
    // normalised copy; the caller's map stays as it was.
    const auto stored = std::find_if(missions.begin(), missions.end(),
                                     [&](const MissionDefinition& other) { return other.Id == mission.Id; });
    (stored == missions.end() ? missions.emplace_back() : *stored) = MissionDefinition::Snapshot(mission, ids_);
    return Write(std::move(missions));
}

bool MissionLibraryStorage::SaveSystemOverride(MissionDefinition& mission, int builtInRevision) {
    // Must come first: it fills in a blank id, and the revision key below is built from that id.
    Save(mission);
    preferences_.SetInt(RevisionKey(mission.Id), builtInRevision);
    return preferences_.SaveAndConfirm();
}

bool MissionLibraryStorage::Delete(std::string_view id) {
    std::vector<MissionDefinition> missions = LoadAll();
    // A blank or unknown id counts as success, since there is nothing to delete, and nothing is
    // written.
    if (core::IsBlank(id) ||
        std::erase_if(missions, [&](const MissionDefinition& mission) { return mission.Id == id; }) == 0)
        return true;
    // Removed before Write, whose final save then covers both the key and the shortened list.
    preferences_.DeleteKey(RevisionKey(id));
    return Write(std::move(missions));
}

bool MissionLibraryStorage::DeleteStandardOverride() {
    preferences_.DeleteKey(LegacyStandardMapKey);
    return preferences_.SaveAndConfirm();
}

std::optional<MissionDefinition> MissionLibraryStorage::TryResolveSystemMission(std::string_view id) {
    auto saved = TryLoadSystemOverride(id);
    return saved ? saved : builtIn_.TryLoad(id);
}

std::optional<MissionDefinition> MissionLibraryStorage::TryResolveStoryMission(int chapter, int mission) {
    // Resolved directly by its id, because the loop below skips system definitions.
    if (chapter == 1 && mission == 1)
        return TryResolveSystemMission(MissionDefinition::ChapterOneMissionOneId);
    for (const MissionDefinition& shipped : builtIn_.LoadAll()) {
        // The shipped missions decide which numbers exist. A stored mission with the same chapter
        // and number is not considered unless it shares the shipped id and its revision matches.
        if (shipped.Chapter == chapter && shipped.Mission == mission && !shipped.IsSystemDefinition())
            return TryLoadSystemOverride(shipped.Id).value_or(shipped);
    }
    return std::nullopt;
}

bool MissionLibraryStorage::Precedes(const MissionDefinition& left, const MissionDefinition& right) {
    if (left.Chapter != right.Chapter)
        return left.Chapter < right.Chapter;
    if (left.Mission != right.Mission)
        return left.Mission < right.Mission;
    // Names differing only in case count as equal, and the stable sorts then keep their existing
    // order.
    return core::CompareIgnoreCase(left.Name, right.Name) < 0;
}

std::optional<MissionLibraryData> MissionLibraryStorage::ReadStored() const {
    return TryReadLibrary(preferences_.GetString(LibraryKey));
}

bool MissionLibraryStorage::Write(std::vector<MissionDefinition> missions) {
    // Has to run before the key is overwritten, or text that could not be read would be lost.
    KeepUnreadableTextAside();
    std::stable_sort(missions.begin(), missions.end(), Precedes);
    preferences_.SetString(LibraryKey, core::ToJson(MissionLibraryData{.Missions = std::move(missions)}));
    return preferences_.SaveAndConfirm();
}

void MissionLibraryStorage::KeepUnreadableTextAside() {
    const std::string text = preferences_.GetString(LibraryKey);
    // Blank or readable text needs no copy.
    if (core::IsBlank(text) || ReadStored())
        return;
    std::string key(UnreadableLibraryKey);
    // Looks for a free key so that earlier copies survive: the first uses the plain key, the next
    // ones end in 2, 3 and so on.
    for (int number = 2; preferences_.HasKey(key); ++number)
        key = std::string(UnreadableLibraryKey) + std::to_string(number);
    preferences_.SetString(key, text);
}

} // namespace zentara::missions
