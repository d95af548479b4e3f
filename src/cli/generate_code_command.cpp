// mervox-cli generate-code: the seven units from aspects.tab, or with --check
// the list of units whose text would change.
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "app/record_lists.h"
#include "cli/command_table.h"
#include "cli/job_run.h"
#include "codegen/code_generator.h"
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

}  // namespace

int runGenerateCode(const Arguments& arguments) {
  const InputFile aspects = InputFile::at(arguments.value("aspects", "aspects.tab"));
  const std::string outputDir = arguments.value("output-dir", "");
  RecordLists lists;
  auto job = [&](Session& session) { generateCode(session, lists, aspects); };
  if (!arguments.flag("check")) return JobRun(arguments.verbose, outputDir).run(job);
  CapturingFiles files;
  JobRun run(arguments.verbose, outputDir, files);
  int status = run.run(job);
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

}  // namespace mervox::cli
