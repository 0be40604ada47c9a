/*
 * Merges built-in templates, shipped missions, their overrides and saved missions into one list,
 * and sends each write to the right place in storage. Which place that is depends on the id:
 * system and shipped missions are written as overrides, others as ordinary saves. The numbering of
 * new missions builds on the same merged list.
 */
#include "creator/CreatorLibrary.h"

#include "creator/Templates.h"
#include "missions/ChapterOneTemplate.h"
#include "missions/MissionLibrary.h"

#include <algorithm>

namespace zentara::creator {

using missions::MissionDefinition;

MissionDefinition CreatorLibrary::StandardMap() const {
    return storage_.TryResolveSystemMission(MissionDefinition::StandardMapId).value_or(BuildStandardTemplate());
}

std::vector<MissionDefinition> CreatorLibrary::List() const {
    std::vector<MissionDefinition> entries{StandardMap()};
    entries.push_back(storage_.TryResolveSystemMission(MissionDefinition::ChapterOneMissionOneId)
                          .value_or(missions::BuildChapterOneTemplate(texts_)));

    // Looks at the list as it stands at the time of the call, so it also sees entries added later.
    // A saved mission whose id is already listed is left out.
    const auto isListed = [&](const MissionDefinition& mission) {
        return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.Id == mission.Id; });
    };
    for (const MissionDefinition& shipped : storage_.BuiltIn().LoadAll()) {
        if (!shipped.IsSystemDefinition())
            entries.push_back(storage_.TryLoadSystemOverride(shipped.Id).value_or(shipped));
    }
    for (MissionDefinition& saved : storage_.LoadAll()) {
        if (!isListed(saved))
            entries.push_back(std::move(saved));
    }
    return entries;
}

int CreatorLibrary::NextMissionNumber(int chapter) const {
    int highest = 0;
    for (const MissionDefinition& entry : List()) {
        if (entry.Chapter == chapter)
            highest = std::max(highest, entry.Mission);
    }
    // Gaps are not filled: after 1, 2 and 5 comes 6. A chapter without missions starts at 1, and
    // at the largest int the number stays there.
    return core::SaturatingAdd(highest, 1);
}

bool CreatorLibrary::WouldOverwrite(const MissionDefinition& mission) const {
    // A system mission counts as existing even when nothing was saved for it, since the list
    // always shows it.
    return mission.IsSystemDefinition() || storage_.TryLoad(mission.Id);
}

bool CreatorLibrary::Store(MissionDefinition mission) {
    if (mission.Id == MissionDefinition::StandardMapId)
        storage_.DeleteStandardOverride();
    // An override is stored together with the current revision of the built-in missions.
    if (mission.IsSystemDefinition() || storage_.BuiltIn().TryLoad(mission.Id))
        return storage_.SaveSystemOverride(mission, storage_.BuiltIn().CurrentRevision());
    return storage_.Save(mission);
}

bool CreatorLibrary::Delete(std::string_view id) {
    if (id == MissionDefinition::StandardMapId)
        storage_.DeleteStandardOverride();
    // The result tells of this deletion only, not of the standard override's.
    return storage_.Delete(id);
}

} // namespace zentara::creator
