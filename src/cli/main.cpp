// mervox-cli: the jobs of the Mervox window, run from the command line.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/job_run.h"

static int runCommandLine(int argc, char** argv) {
  using namespace mervox::cli;
  CLI::App app{"Generates the aspect units of the host simulation and checks its tables.", "mervox-cli"};
  app.set_version_flag("--version", std::string("mervox-cli ") + MERVOX_VERSION, "Print the version and exit");
  app.require_subcommand(1, 1);
  Action action;
  addGenerateCode(app, action);
  addAspectReport(app, action);
  addGroupReport(app, action);
  addComponentHints(app, action);
  addMergeHints(app, action);
  addHelpFile(app, action);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForVersion&) {
    std::cout << "mervox-cli " << MERVOX_VERSION << "\n";
    return kDone;
  } catch (const CLI::Success& e) {
    return app.exit(e, std::cout, std::cout);
  } catch (const CLI::ParseError& e) {
    std::cerr << "mervox-cli: " << e.what() << "\nRun 'mervox-cli --help' for more information.\n";
    return kUsage;
  }
  try {
    return action ? action() : kUsage;
  } catch (const UsageError& e) {
    std::cerr << "mervox-cli: " << e.what() << "\nRun 'mervox-cli --help' for more information.\n";
    return kUsage;
  }
}

// What never reached stdout (a full disk) is a failure, not a success.
int main(int argc, char** argv) {
  int status = runCommandLine(argc, argv);
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "mervox-cli: stdout: %s.\n", mervox::messageForErrno(errno).c_str());
    return mervox::cli::kFailed;
  }
  return status;
}
