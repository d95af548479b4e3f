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
// mervox::Error on failure. When the session takes findings, it also notes
// each finding of the report, at its place: an aspect missing from groups.tab
// at its row of aspects.tab, a groups row missing from aspects.tab or matched
// twice at its row.
void generateGroupAspectsReport(Session& session, RecordLists& lists, const GroupReportInputs& inputs);

}  // namespace mervox
