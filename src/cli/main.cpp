// mervox-cli: the jobs of the Mervox window, run from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/job_run.h"
#include "platform/program.h"
#include "textio/error.h"

namespace {

// What never reached stdout (a full disk) is a failure, not a success.
int runMervoxCli(int argc, char** argv) {
  mervox::platform::prepareStandardStreams();
  int status = mervox::cli::runCommandLine(argc, argv);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "mervox-cli: stdout: %s.\n",
                 mervox::messageFor(mervox::platform::lastStreamFailure()).c_str());
    return mervox::cli::kFailed;
  }
  return status;
}

}  // namespace

#ifdef _WIN32
// Windows hands the arguments over in UTF-16 here; the program works in UTF-8.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> words = mervox::platform::argumentsInUtf8(argc, argv);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return runMervoxCli(argc, pointers.data());
}
#else
int main(int argc, char** argv) { return runMervoxCli(argc, argv); }
#endif
