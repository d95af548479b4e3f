// mervox-cli component-hints, merge-hints and help-file: the three hints jobs
// with the two files that the window asks for in dialogs given as arguments.
#include "cli/command_arguments.h"
#include "cli/job_run.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// Runs job on the inputs made of the two files. With --check the exit status
// says whether its output would change.
template <typename Inputs>
int runWithTwoFiles(const OutputFields& arguments, void (*job)(Session&, const Inputs&), const std::string& first,
                    const std::string& second) {
  const Inputs inputs{InputFile::at(first), InputFile::at(second)};
  JobRun run(arguments.verbose, {}, diskFiles(), arguments);
  const int status = run.run([&](Session& session) { job(session, inputs); });
  if (status != kDone || !arguments.check) return status;
  return run.printChangedOutputs([](const std::string& path) { return path; }) ? kFailed : kDone;
}

}  // namespace

int runComponentHints(const ComponentHintsArguments& arguments) {
  // The folder's path ends in a separator: controls.tab and every source are that path and a name.
  return runWithTwoFiles(arguments, generateComponentsList, asFolder(arguments.sourceDir), arguments.hintsFile);
}

int runMergeHints(const MergeHintsArguments& arguments) {
  return runWithTwoFiles(arguments, mergeTwoAspectHintFiles, arguments.aspectsFile, arguments.hintsFile);
}

int runHelpFile(const HelpFileArguments& arguments) {
  return runWithTwoFiles(arguments, generateAspectsHelpFile, arguments.groupsFile, arguments.hintsFile);
}

}  // namespace mervox::cli
