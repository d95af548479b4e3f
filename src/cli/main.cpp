// mervox-cli: the jobs of the Mervox window, run from the command line.
#include <cerrno>
#include <cstdio>

#include "cli/command_line.h"
#include "cli/job_run.h"
#include "textio/error.h"

// What never reached stdout (a full disk) is a failure, not a success.
int main(int argc, char** argv) {
  int status = mervox::cli::runCommandLine(argc, argv);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "mervox-cli: stdout: %s.\n", mervox::messageForErrno(errno).c_str());
    return mervox::cli::kFailed;
  }
  return status;
}
