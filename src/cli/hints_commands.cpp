// mervox-cli component-hints, merge-hints and help-file: the three hints jobs
// with the two files that the window asks for in dialogs given as arguments.
#include <CLI/CLI.hpp>

#include <memory>

#include "cli/job_run.h"
#include "hints/component_hints.h"
#include "hints/help_file.h"
#include "hints/hints_merge.h"

namespace mervox::cli {
namespace {

struct TwoFiles {
  std::string first;
  std::string second;
  bool verbose = false;
};

struct TwoFileCommand {
  const char* name;
  const char* description;
  const char* firstName;
  const char* firstHelp;
  const char* secondName;
  const char* secondHelp;
};

void addTwoFileCommand(CLI::App& app, Action& action, const TwoFileCommand& command,
                       std::function<int(const TwoFiles&)> runner) {
  auto files = std::make_shared<TwoFiles>();
  CLI::App* sub = app.add_subcommand(command.name, command.description);
  addVerboseFlag(*sub, files->verbose);
  sub->add_option(command.firstName, files->first, command.firstHelp)->required();
  sub->add_option(command.secondName, files->second, command.secondHelp)->required();
  sub->callback([files, runner, &action] { action = [files, runner] { return runner(*files); }; });
}

int runComponentHints(const TwoFiles& files) {
  if (files.first.empty()) throw UsageError("SOURCE_DIR must not be empty");
  // The job scans the directory of the chosen file: a path ending in "/" is
  // that directory itself.
  std::string sourceDir = files.first.back() == '/' ? files.first : files.first + "/";
  JobRun run(files.verbose, {});
  run.chooser.paths[FileRole::componentSource] = sourceDir;
  run.chooser.paths[FileRole::componentHints] = files.second;
  return run.run(generateComponentsList);
}

int runMergeHints(const TwoFiles& files) {
  JobRun run(files.verbose, {});
  run.chooser.paths[FileRole::mergeAspects] = files.first;
  run.chooser.paths[FileRole::mergeHints] = files.second;
  return run.run(mergeTwoAspectHintFiles);
}

int runHelpFile(const TwoFiles& files) {
  JobRun run(files.verbose, {});
  run.chooser.paths[FileRole::helpGroups] = files.first;
  run.chooser.paths[FileRole::helpHints] = files.second;
  return run.run(generateAspectsHelpFile);
}

}  // namespace

void addComponentHints(CLI::App& app, Action& action) {
  addTwoFileCommand(app, action,
                    {"component-hints", "Write controls.tab from the form units of a directory",
                     "SOURCE_DIR", "The directory of the Pascal form units; controls.tab is written there",
                     "HINTS_FILE", "An earlier hints file (controls.tab) whose hints carry over"},
                    runComponentHints);
}

void addMergeHints(CLI::App& app, Action& action) {
  addTwoFileCommand(app, action,
                    {"merge-hints", "Write newhints.tab from an aspects file and an aspect hints file",
                     "ASPECTS_FILE", "The aspects table whose FieldIDs and names are used",
                     "HINTS_FILE", "The aspect hints table; newhints.tab is written beside it"},
                    runMergeHints);
}

void addHelpFile(CLI::App& app, Action& action) {
  addTwoFileCommand(app, action,
                    {"help-file", "Write asphelp.rtf from a groups file and an aspect hints file",
                     "GROUPS_FILE", "The groups table that orders and heads the aspects",
                     "HINTS_FILE", "The aspect hints table; asphelp.rtf is written beside it"},
                    runHelpFile);
}

}  // namespace mervox::cli
