// mervox-cli aspect-report: asp_rep.txt from aspects.tab and the three Pascal
// sources (none or all three given; by default uhrecs.pas, uhsketch.pas and
// uhsack.pas in the working directory).
#include <CLI/CLI.hpp>
#include <memory>
#include <vector>

#include "cli/job_run.h"
#include "reports/aspect_report.h"

namespace mervox::cli {
namespace {

struct AspectReportOptions {
  std::string aspects = "aspects.tab";
  std::string outputDir;
  std::vector<std::string> sources;
  bool verbose = false;
};

int runAspectReport(const AspectReportOptions& options) {
  static const char* const kDefaults[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};
  if (!options.sources.empty() && options.sources.size() != 3)
    throw UsageError("aspect-report takes either none or all three Pascal sources (UHRECS UHSKETCH UHSACK), got " +
                     std::to_string(options.sources.size()));
  JobRun run(options.verbose, options.outputDir);
  run.chooser.paths[FileRole::aspects] = options.aspects;
  for (std::size_t i = 0; i < 3; ++i)
    run.chooser.pascalSources[kDefaults[i]] = options.sources.empty() ? kDefaults[i] : options.sources[i];
  return run.run(generateReport);
}

}  // namespace

void addAspectReport(CLI::App& app, Action& action) {
  auto options = std::make_shared<AspectReportOptions>();
  CLI::App* sub = app.add_subcommand(
      "aspect-report", "Compare aspects.tab with the variables of the three Pascal sources (asp_rep.txt)");
  addAspectsOption(*sub, options->aspects);
  addOutputDirOption(*sub, options->outputDir, "Where asp_rep.txt goes");
  addVerboseFlag(*sub, options->verbose);
  sub->add_option("sources", options->sources,
                  "The three Pascal sources, none or all (default: uhrecs.pas uhsketch.pas uhsack.pas)")
      ->type_name("UHRECS UHSKETCH UHSACK");
  sub->callback([options, &action] { action = [options] { return runAspectReport(*options); }; });
}

}  // namespace mervox::cli
