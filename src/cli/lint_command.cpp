// mervox-cli lint: every finding of the linter about aspects.tab, one a line
// in the form compilers, editors and CI annotations read, then a summary.
#include <cstdio>

#include "aspects/aspect_list.h"
#include "cli/command_arguments.h"
#include "cli/job_run.h"
#include "lint/lint_job.h"
#include "textio/paths.h"

namespace mervox::cli {

int runLint(const LintArguments& arguments) {
  const std::string& aspects = arguments.aspects;
  JobRun run(arguments.verbose, {});
  AspectList aspectList;
  DiagnosticList findings;
  const int status = run.run([&](Session& session) { lintAspectsFile(session, aspectList, aspects, findings); });
  if (status != kDone) return status;
  // Every byte of a finding goes out, a NUL of the table's texts included.
  for (const Diagnostic& finding : findings.sorted()) {
    const std::string line =
        escapeControls(finding.path) + ":" + std::to_string(finding.line) + ": warning: " + finding.text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  const std::size_t rows = aspectList.size();
  const std::string count = findings.empty() ? "no warnings"
                                             : std::to_string(findings.size()) +
                                                   (findings.size() == 1 ? " warning" : " warnings");
  std::printf("%s: %s (%zu %s)\n", escapeControls(aspects).c_str(), count.c_str(), rows, rows == 1 ? "row" : "rows");
  return findings.empty() ? kDone : kFailed;
}

}  // namespace mervox::cli
