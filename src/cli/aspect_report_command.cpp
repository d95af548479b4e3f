// mervox-cli aspect-report: asp_rep.txt from aspects.tab and the three Pascal
// sources (none or all three given; by default uhrecs.pas, uhsketch.pas and
// uhsack.pas in the working directory).
#include "app/record_lists.h"
#include "cli/command_arguments.h"
#include "cli/findings_output.h"
#include "cli/job_run.h"
#include "reports/aspect_report.h"
#include "reports/report_rules.h"

namespace mervox::cli {

int runAspectReport(const AspectReportArguments& arguments) {
  AspectReportInputs inputs;
  inputs.aspects = InputFile::at(arguments.aspects);
  inputs.pascalSources = {InputFile::at(arguments.uhrecs), InputFile::at(arguments.uhsketch),
                          InputFile::at(arguments.uhsack)};
  JobRun run(arguments.verbose, arguments.outputDir, diskFiles(), arguments);
  RecordLists lists;
  return runReport(run, {arguments.diagnostics, formNamed(arguments.format), aspectReportRules()}, arguments,
                   [&](Session& session) { generateAspectReport(session, lists, inputs); });
}

}  // namespace mervox::cli
