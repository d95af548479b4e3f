// The four record lists of a run. The window keeps them from its creation to
// its destruction, so that they hold what the last job left in them; a job
// that uses them takes them beside its session, and a job that does not (the
// three hints jobs) never sees them.
#pragma once

#include "aspects/aspect_list.h"
#include "aspects/group_list.h"

namespace mervox {

struct RecordLists {
  AspectList aspectList;    // the aspects of aspects.tab
  AspectList variableList;  // the variables of the Pascal sources
  AspectList matchedList;   // the aspect report's pairs: an aspect, then its variable
  GroupList groupList;      // the rows of groups.tab
};

}  // namespace mervox
