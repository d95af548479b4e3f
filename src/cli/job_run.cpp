#include "cli/job_run.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <new>

namespace mervox::cli {

std::string errorLine(const Error& error) {
  std::string line = "mervox-cli: ";
  if (!error.file().empty()) {
    line += error.file();
    if (error.line() > 0) line += ":" + std::to_string(error.line());
    line += ": ";
  }
  line += error.message();
  line += ".";
  return line;
}

JobRun::JobRun(bool verbose, std::string outputDir, FileLayer& files)
    : err_(verbose, ::isatty(STDERR_FILENO) == 1),
      status_(err_),
      messages_(err_),
      session_(status_, chooser, messages_, files, std::move(outputDir), {}) {}

JobRun::~JobRun() { err_.settle(); }

int JobRun::run(const std::function<void(Session&)>& job) {
  try {
    job(session_);
  } catch (const Error& e) {
    err_.line(errorLine(e));
    return kFailed;
  } catch (const std::bad_alloc&) {
    err_.line(errorLine(Error("Out of memory")));
    return kFailed;
  }
  err_.settle();
  return kDone;
}

void addVerboseFlag(CLI::App& sub, bool& verbose) {
  sub.add_flag("-v,--verbose", verbose, "Print every status text on stderr");
}

void addAspectsOption(CLI::App& sub, std::string& aspects) {
  sub.add_option("--aspects", aspects, "The aspects table (default: aspects.tab)");
}

void addOutputDirOption(CLI::App& sub, std::string& outputDir, const std::string& where) {
  sub.add_option("--output-dir", outputDir, where + " (default: the working directory)");
}

}  // namespace mervox::cli
