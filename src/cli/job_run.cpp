#include "cli/job_run.h"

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
    : err_(verbose, stderrShowsLiveStatus()),
      status_(err_),
      messages_(err_),
      session_(status_, chooser_, messages_, files, std::move(outputDir), {}) {}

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

}  // namespace mervox::cli
