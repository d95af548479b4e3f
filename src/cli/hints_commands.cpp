// mervox-cli component-hints, merge-hints and help-file: the three hints jobs
// with the two files that the window asks for in dialogs given as arguments.
#include <sys/stat.h>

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
  struct stat status{};
  return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// Runs job with the two files given for its two dialogs.
// With --check the exit status says whether its output would change.
int runWithTwoFiles(const Arguments& arguments, FileRole first, FileRole second, void (*job)(Session&)) {
  const OutputOptions outputs = OutputOptions::of(arguments);
  JobRun run(arguments.verbose, {}, diskFiles(), outputs);
  run.chooser.paths[first] = arguments.operands[0];
  run.chooser.paths[second] = arguments.operands[1];
  const int status = run.run(job);
  if (status != kDone || !outputs.check) return status;
  const auto changed = run.changedOutputs();
  run.printChangedOutputs(changed, [](const std::string& path) { return path; });
  return changed.empty() ? kDone : kFailed;
}

}  // namespace

int runComponentHints(const Arguments& arguments) {
  const std::string& sourceDir = arguments.operands[0];
  if (existsButIsNoFolder(sourceDir)) throw UsageError("SOURCE_DIR '" + sourceDir + "' is not a folder");
  // The job scans the directory of the chosen file: a path ending in "/" is
  // that directory itself.
  Arguments files = arguments;
  if (sourceDir.back() != '/') files.operands[0] += '/';
  return runWithTwoFiles(files, FileRole::componentSource, FileRole::componentHints, generateComponentsList);
}

int runMergeHints(const Arguments& arguments) {
  return runWithTwoFiles(arguments, FileRole::mergeAspects, FileRole::mergeHints, mergeTwoAspectHintFiles);
}

int runHelpFile(const Arguments& arguments) {
  return runWithTwoFiles(arguments, FileRole::helpGroups, FileRole::helpHints, generateAspectsHelpFile);
}

}  // namespace mervox::cli
