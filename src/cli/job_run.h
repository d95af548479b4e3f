// Running one job from the command line: the session over the command line's
// front end, the error line and the exit status.
#pragma once

#include <functional>
#include <string>

#include "app/session.h"
#include "cli/cli_front_end.h"
#include "cli/command_arguments.h"
#include "textio/diagnostic_forms.h"
#include "textio/diagnostics.h"
#include "textio/error.h"
#include "textio/output_capture.h"

namespace mervox::cli {

enum ExitStatus { kDone = 0, kFailed = 1, kUsage = 2 };

// The error line: "mervox-cli: " [FILE [":" LINE] ": "] MESSAGE ".".
std::string errorLine(const Error& error);

class JobRun {
 public:
  // outputDir: where bare output names go ("" is the working directory).
  JobRun(bool verbose, std::string outputDir, FileLayer& files = diskFiles(), OutputOptions outputs = {});
  ~JobRun();

  Session& session() { return session_; }

  // Runs the job; kDone, or kFailed after its error line.
  int run(const std::function<void(Session&)>& job);
  // With --check, after a job that ran: prints on stdout what name() gives
  // for each output that differs from its file on the disk (or whose file is
  // missing), one per line, in the order the job made them; then, with
  // --diff, the unified diff of each, as git apply and patch -p1 take it
  // ("--- a/PATH", "+++ b/PATH", /dev/null for the missing file). Whether
  // any differs; without --check, false.
  bool printChangedOutputs(const std::function<std::string(const std::string& path)>& name);
  // Prints every finding on stderr, in order, in form: as FILE:LINE: TEXT
  // [RULE], or in the other forms (rules: those the findings can be of).
  void printDiagnostics(const DiagnosticList& diagnostics, DiagnosticForm form,
                        const std::vector<const DiagnosticRule*>& rules);

 private:
  static FileLayer& layerFor(FileLayer& disk, const OutputOptions& outputs, std::unique_ptr<CheckedOutputs>& checked,
                             std::unique_ptr<ChangedOnlyFiles>& changedOnly, StatusAndErrorOutput& err,
                             bool verbose);

  StatusAndErrorOutput err_;
  CliStatus status_;
  NoDialogs chooser_;
  CliMessages messages_;
  OutputOptions outputs_;
  std::unique_ptr<CheckedOutputs> checked_;
  std::unique_ptr<ChangedOnlyFiles> changedOnly_;
  Session session_;
};

// How a report prints its findings: with --diagnostics (or --check), in form,
// the findings being of rules.
struct ReportFindings {
  bool diagnostics = false;
  DiagnosticForm form = DiagnosticForm::gcc;
  const std::vector<const DiagnosticRule*>& rules;
};

// Runs a report: plain, or (with --diagnostics or --check) with a session
// that takes its findings, which are printed on stderr when it succeeds.
// With --check the exit status is 1 when there are findings or the report
// file would change (its name printed, and with --diff how it would change).
int runReport(JobRun& run, const ReportFindings& findings, const OutputOptions& outputs,
              const std::function<void(Session&)>& report);

}  // namespace mervox::cli
