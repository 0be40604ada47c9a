/*
 * Builds the parts of a running match around one shared state and hands later parts the earlier
 * ones they work with.
 */
#include "match/Match.h"

#include "core/Localization.h"

namespace zentara::match {

// Members are built in the order the header declares them, not in the order written here, so a
// part stays declared after the parts it is given. For example, cells takes targets and therefore
// follows it.
Match::Match(MatchLinks matchLinks, const core::Clock& clock, core::Random& random, core::IdSource& ids,
             core::Preferences& preferences, missions::MissionLibraryStorage& library, const core::Path& dataFolder,
             core::FileWriter* files)
    : links(matchLinks), state{.options = MatchOptions::Load(preferences),
                               .status = core::TextPair::Format("Bereit.", "Ready.")},
      gateway(state, links, random, ids), autosave(state, links, clock, library, dataFolder, files),
      ending(state, links, autosave, preferences), turns(state, links, gateway, ending, autosave, clock, random),
      starter(state, links, turns, autosave, library, preferences, random), computer(state, gateway, turns, random),
      targets(state, gateway, turns, clock), cells(state, links, gateway, turns, targets),
      abilities(state, gateway, turns), choices(state, gateway, turns) {}

} // namespace zentara::match
