// mervox-cli generate-code: the seven units from aspects.tab, or with --check
// the list of units whose text would change.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "codegen/code_generator.h"
#include "cli/job_run.h"
#include "textio/memory_file_layer.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// Reads from the disk but keeps every created file in memory, and lets the
// read-only guard pass: a run that writes nothing.
class CapturingFiles : public PosixFileLayer {
 public:
  struct Captured {
    std::string path;
    std::string bytes;
  };

  std::unique_ptr<ByteSink> create(const std::string& path) override {
    captured.push_back({path, {}});
    return std::make_unique<StringSink>(captured.back().bytes);
  }
  bool isReadOnly(const std::string&) override { return false; }

  std::deque<Captured> captured;
};

struct GenerateCodeOptions {
  std::string aspects = "aspects.tab";
  std::string outputDir;
  bool check = false;
  bool verbose = false;
};

int runGenerateCode(const GenerateCodeOptions& options) {
  if (!options.check) {
    JobRun run(options.verbose, options.outputDir);
    run.chooser.paths[FileRole::aspects] = options.aspects;
    return run.run(generateCode);
  }
  CapturingFiles files;
  JobRun run(options.verbose, options.outputDir, files);
  run.chooser.paths[FileRole::aspects] = options.aspects;
  int status = run.run(generateCode);
  if (status != kDone) return status;
  bool changed = false;
  for (const auto& unit : files.captured) {
    bool same = false;
    try {
      same = diskFiles().readFile(unit.path) == unit.bytes;
    } catch (const Error&) {
    }
    if (!same) {
      std::printf("%s\n", fileNameOf(unit.path).c_str());
      changed = true;
    }
  }
  return changed ? kFailed : kDone;
}

}  // namespace

void addGenerateCode(CLI::App& app, Action& action) {
  auto options = std::make_shared<GenerateCodeOptions>();
  CLI::App* sub = app.add_subcommand("generate-code", "Write the seven Pascal units from aspects.tab");
  addAspectsOption(*sub, options->aspects);
  addOutputDirOption(*sub, options->outputDir, "Where the units go");
  sub->add_flag("--check", options->check,
                "Write nothing; list the units that would change (exit status 1 if any)");
  addVerboseFlag(*sub, options->verbose);
  sub->callback([options, &action] { action = [options] { return runGenerateCode(*options); }; });
}

}  // namespace mervox::cli
