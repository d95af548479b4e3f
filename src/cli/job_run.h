// Running one job from the command line: the session over the command line's
// front end, the error line and the exit status.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/session.h"
#include "cli/cli_front_end.h"
#include "cli/command_table.h"
#include "textio/diagnostics.h"
#include "textio/error.h"
#include "textio/output_capture.h"

namespace mervox::cli {

enum ExitStatus { kDone = 0, kFailed = 1, kUsage = 2 };

// A usage error found after parsing (exit status 2).
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The error line: "mervox-cli: " [FILE [":" LINE] ": "] MESSAGE ".".
std::string errorLine(const Error& error);

// What the options --check, --diff and --if-changed ask of a job's outputs.
struct OutputOptions {
  bool check = false;      // write nothing: the outputs are kept to be compared with the disk
  bool diff = false;       // with check: print a unified diff of each that would change
  bool ifChanged = false;  // write only the outputs whose bytes change
  // From the flags of a command; --diff without --check is a usage error.
  static OutputOptions of(const Arguments& arguments);
};

class JobRun {
 public:
  // outputDir: where bare output names go ("" is the working directory).
  JobRun(bool verbose, std::string outputDir, FileLayer& files = diskFiles(), OutputOptions outputs = {});
  ~JobRun();

  Session& session() { return session_; }

  // Runs the job; kDone, or kFailed after its error line.
  int run(const std::function<void(Session&)>& job);
  // With --check, after a job that ran: the outputs that differ from the
  // files on the disk (or whose files are missing), in the order the job
  // made them. Without --check: none.
  std::vector<const CheckedOutputs::Output*> changedOutputs();
  // Prints on stdout what name() gives for each output, one per line; then,
  // with --diff, the unified diff of each.
  void printChangedOutputs(const std::vector<const CheckedOutputs::Output*>& changed,
                           const std::function<std::string(const std::string& path)>& name);
  // Prints every finding on stderr as FILE:LINE: TEXT, in order.
  void printDiagnostics(const DiagnosticList& diagnostics);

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

// Runs a report: plain, or (with --diagnostics or --check) with a session
// that takes its findings, which are printed on stderr when it succeeds.
// With --check the findings give the exit status, and --diff prints how the
// report would change.
int runReport(JobRun& run, const Arguments& arguments, const OutputOptions& outputs,
              const std::function<void(Session&)>& report);

}  // namespace mervox::cli
