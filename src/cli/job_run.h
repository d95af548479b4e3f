// Running one job from the command line: the session over the command line's
// front end, the error line and the exit status.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/session.h"
#include "cli/cli_front_end.h"
#include "textio/error.h"

namespace mervox::cli {

enum ExitStatus { kDone = 0, kFailed = 1, kUsage = 2 };

// A usage error found after parsing (exit status 2).
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The error line: "mervox-cli: " [FILE [":" LINE] ": "] MESSAGE ".".
std::string errorLine(const Error& error);

class JobRun {
 public:
  // outputDir: where bare output names go ("" is the working directory).
  JobRun(bool verbose, std::string outputDir, FileLayer& files = diskFiles());
  ~JobRun();

  Session& session() { return session_; }

  // Runs the job; kDone, or kFailed after its error line.
  int run(const std::function<void(Session&)>& job);

 private:
  StatusAndErrorOutput err_;
  CliStatus status_;
  NoDialogs chooser_;
  CliMessages messages_;
  Session session_;
};

}  // namespace mervox::cli
