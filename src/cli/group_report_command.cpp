// mervox-cli group-report: asp_grp.txt from aspects.tab and groups.tab.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/job_run.h"
#include "reports/group_report.h"

namespace mervox::cli {
namespace {

struct GroupReportOptions {
  std::string aspects = "aspects.tab";
  std::string groups = "groups.tab";
  std::string outputDir;
  bool verbose = false;
};

int runGroupReport(const GroupReportOptions& options) {
  JobRun run(options.verbose, options.outputDir);
  run.chooser.paths[FileRole::aspects] = options.aspects;
  run.chooser.paths[FileRole::groups] = options.groups;
  return run.run(generateGroupAspectsReport);
}

}  // namespace

void addGroupReport(CLI::App& app, Action& action) {
  auto options = std::make_shared<GroupReportOptions>();
  CLI::App* sub = app.add_subcommand("group-report", "Compare aspects.tab with groups.tab (asp_grp.txt)");
  addAspectsOption(*sub, options->aspects);
  sub->add_option("--groups", options->groups, "The groups table (default: groups.tab)");
  addOutputDirOption(*sub, options->outputDir, "Where asp_grp.txt goes");
  addVerboseFlag(*sub, options->verbose);
  sub->callback([options, &action] { action = [options] { return runGroupReport(*options); }; });
}

}  // namespace mervox::cli
