// The group aspect report: aspects.tab against groups.tab by identifier,
// written to asp_grp.txt.
#pragma once

#include "app/input_file.h"

namespace mervox {

class Session;
struct RecordLists;

struct GroupReportInputs {
  InputFile aspects;
  InputFile groups;
};

// The "Generate group aspect report." job: reloads lists.aspectList and
// lists.groupList and writes asp_grp.txt into the current directory. Raises
// mervox::Error on failure.
void generateGroupAspectsReport(Session& session, RecordLists& lists, const GroupReportInputs& inputs);

}  // namespace mervox
