// mervox-cli group-report: asp_grp.txt from aspects.tab and groups.tab.
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "reports/group_report.h"

namespace mervox::cli {

int runGroupReport(const Arguments& arguments) {
  const OutputOptions outputs = OutputOptions::of(arguments);
  JobRun run(arguments.verbose, arguments.value("output-dir", ""), diskFiles(), outputs);
  run.chooser.paths[FileRole::aspects] = arguments.value("aspects", "aspects.tab");
  run.chooser.paths[FileRole::groups] = arguments.value("groups", "groups.tab");
  return runReport(run, arguments, outputs, generateGroupAspectsReport, generateGroupAspectsReportWithDiagnostics);
}

}  // namespace mervox::cli
