// mervox-cli aspect-report: asp_rep.txt from aspects.tab and the three Pascal
// sources (none or all three given; by default uhrecs.pas, uhsketch.pas and
// uhsack.pas in the working directory).
#include "app/record_lists.h"
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "reports/aspect_report.h"

namespace mervox::cli {

int runAspectReport(const Arguments& arguments) {
  static const char* const kDefaults[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};
  const std::vector<std::string>& sources = arguments.operands;
  if (!sources.empty() && sources.size() != 3)
    throw UsageError("aspect-report takes either none or all three Pascal sources (UHRECS UHSKETCH UHSACK), got " +
                     std::to_string(sources.size()));
  AspectReportInputs inputs;
  inputs.aspects = InputFile::at(arguments.value("aspects", "aspects.tab"));
  for (std::size_t i = 0; i < 3; ++i)
    inputs.pascalSources[i] = InputFile::at(sources.empty() ? kDefaults[i] : sources[i]);
  const OutputOptions outputs = OutputOptions::of(arguments);
  JobRun run(arguments.verbose, arguments.value("output-dir", ""), diskFiles(), outputs);
  RecordLists lists;
  return runReport(run, arguments, outputs, [&](Session& session) { generateAspectReport(session, lists, inputs); });
}

}  // namespace mervox::cli
