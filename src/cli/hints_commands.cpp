// mervox-cli component-hints, merge-hints and help-file: the three hints jobs
// with the two files that the window asks for in dialogs given as arguments.
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"

namespace mervox::cli {
namespace {

// Something other than a folder stands at path (a missing path is the job's
// to report, where it opens it).
bool existsButIsNoFolder(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return diskFiles().exists(path);
}

// Runs job with the inputs made of the two operands (first in place of the
// first operand). With --check the exit status says whether its output would
// change.
template <typename Inputs>
int runWithTwoFiles(const Arguments& arguments, void (*job)(Session&, const Inputs&), std::string first) {
  const Inputs inputs{InputFile::at(std::move(first)), InputFile::at(arguments.operands[1])};
  const OutputOptions outputs = OutputOptions::of(arguments);
  JobRun run(arguments.verbose, {}, diskFiles(), outputs);
  const int status = run.run([&](Session& session) { job(session, inputs); });
  if (status != kDone || !outputs.check) return status;
  const auto changed = run.changedOutputs();
  run.printChangedOutputs(changed, [](const std::string& path) { return path; });
  return changed.empty() ? kDone : kFailed;
}

}  // namespace

int runComponentHints(const Arguments& arguments) {
  const std::string& sourceDir = arguments.operands[0];
  if (existsButIsNoFolder(sourceDir)) throw UsageError("SOURCE_DIR '" + sourceDir + "' is not a folder");
  // The folder's path ends in "/": controls.tab and every source are that path and a name.
  return runWithTwoFiles(arguments, generateComponentsList, sourceDir.back() == '/' ? sourceDir : sourceDir + '/');
}

int runMergeHints(const Arguments& arguments) {
  return runWithTwoFiles(arguments, mergeTwoAspectHintFiles, arguments.operands[0]);
}

int runHelpFile(const Arguments& arguments) {
  return runWithTwoFiles(arguments, generateAspectsHelpFile, arguments.operands[0]);
}

}  // namespace mervox::cli
