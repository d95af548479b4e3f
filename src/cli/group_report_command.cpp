// mervox-cli group-report: asp_grp.txt from aspects.tab and groups.tab.
#include "app/record_lists.h"
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "reports/group_report.h"

namespace mervox::cli {

// The usage check in OutputOptions::of comes before the JobRun is built, so a refused command line
// starts no session.
int runGroupReport(const Arguments& arguments) {
  const GroupReportInputs inputs{InputFile::at(arguments.value("aspects", "aspects.tab")),
                                 InputFile::at(arguments.value("groups", "groups.tab"))};
  const OutputOptions outputs = OutputOptions::of(arguments);
  JobRun run(arguments.verbose, arguments.value("output-dir", ""), diskFiles(), outputs);
  RecordLists lists;
  // The lambda holds lists and inputs by reference; runReport calls it before returning, while
  // both locals still live.
  return runReport(run, arguments, outputs,
                   [&](Session& session) { generateGroupAspectsReport(session, lists, inputs); });
}

}  // namespace mervox::cli
