// mervox-cli group-report: asp_grp.txt from aspects.tab and groups.tab.
#include "app/record_lists.h"
#include "cli/command_arguments.h"
#include "cli/findings_output.h"
#include "cli/job_run.h"
#include "reports/group_report.h"
#include "reports/report_rules.h"

namespace mervox::cli {

int runGroupReport(const GroupReportArguments& arguments) {
  const GroupReportInputs inputs{InputFile::at(arguments.aspects), InputFile::at(arguments.groups)};
  // The run and runReport both take their output options from arguments, so the file layer picked
  // for --check and the later printing of changes agree.
  JobRun run(arguments.verbose, arguments.outputDir, diskFiles(), arguments);
  // The job captures lists and inputs by reference; runReport calls it before it returns, so both
  // locals outlive their use.
  RecordLists lists;
  return runReport(run, {arguments.diagnostics, formNamed(arguments.format), groupReportRules()}, arguments,
                   [&](Session& session) { generateGroupAspectsReport(session, lists, inputs); });
}

}  // namespace mervox::cli
